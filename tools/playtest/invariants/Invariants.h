#pragma once

#include <map>
#include <string>
#include <vector>

namespace Playtest {

/// Looks at the game several times a second and keeps a sentence for each rule that it finds broken.
/// A rule is a function in Rules.h; one that must remember something keeps it in `Engine::Static`.
class Invariants {
public:
    // For the rules.
    void Broken(const std::string& sentence);
    /// For what may be false while something slides: broken once the same sentence has come for that long.
    void BrokenIfItLasts(const std::string& sentence, float seconds = 3);

    /// After every frame.
    void Watch();
    /// Looks once more, and forgets what it returns.
    std::vector<std::string> TakeBroken();

private:
    void Look();

    double _nextLook = 0;
    std::vector<std::string> _broken;
    std::map<std::string, double> _suspectSince;
    std::map<std::string, double> _earlierSuspects;
};

} // namespace Playtest
