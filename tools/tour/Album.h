#pragma once

#include "playtest/Pilot.h"

/// The pictures of one playthrough, as PNG files in a folder.
class Album {
public:
    Album(Playtest::Pilot& pilot, std::string folder);
    ~Album() { _pilot.afterFrame = nullptr; }
    Album(const Album&) = delete;
    Album& operator=(const Album&) = delete;

    /// What is on the screen now.
    void Take(const std::string& name);
    /// Looks on while the game is played, and takes the picture once `moment` has held for that many seconds.
    void TakeWhen(std::string name, float seconds, std::function<bool()> moment);
    /// The pictures whose moment has not come yet.
    std::vector<std::string> Awaited() const;

private:
    struct Wish {
        std::string name;
        float seconds = 0;
        std::function<bool()> moment;
        float heldFor = 0;
    };

    void LookOn();

    Playtest::Pilot& _pilot;
    std::string _folder;
    std::vector<Wish> _wishes;
};
