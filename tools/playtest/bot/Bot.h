#pragma once

#include "playtest/skills/Serving.h"

namespace Playtest {

/// The one way in which a day cannot end: a paid order waits for something that is neither in the house nor affordable.
struct DeadEnd : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs the restaurant by touches. It remembers nothing: each chore is chosen from what it finds, so it can take
/// over any game at any moment.
class Bot {
public:
    explicit Bot(Pilot& pilot) : _pilot(pilot) {}

    /// Until it has confirmed that many summaries.
    std::vector<DayFigures> PlayDays(int count);
    void PlayFor(float seconds);
    /// Does the most urgent thing, or waits a moment.
    void DoChore();
    /// Runs a move that the game may cut short, as the summary does. It is `Stuck` only once several have failed.
    void Attempt(const std::function<void()>& move);

private:
    void DoMostUrgent();
    bool Checkout();
    bool Serve();
    bool Open();
    void Idle();

    Pilot& _pilot;
    std::vector<DayFigures> _days;
    /// When the recent failures were, in game seconds.
    std::vector<double> _failures;
};

} // namespace Playtest
