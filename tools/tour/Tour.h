#pragma once

#include "playtest/bot/Bot.h"
#include "tour/Album.h"

/// Plays a new game by touches, from its first lesson to a restaurant that has everything, and takes a picture of
/// every sight on the way. A stored game saves the part that it has behind it. Throws when a picture cannot be had.
class Tour {
public:
    Tour(Playtest::Pilot& pilot, const std::string& folder) : _pilot(pilot), _bot(pilot), _album(pilot, folder) {}

    void Run();

private:
    void Lessons();
    void Growth();
    void Morning();
    void Shop();
    void Rush();
    void Kitchen();
    void Dusk();

    /// Walks there with free hands, looks at that point and takes the picture.
    void View(const std::string& name, Engine::Vec3 from, Engine::Vec3 towards);
    /// Lets the bot run the restaurant.
    void PlayUntil(const std::function<bool()>& condition, std::string_view what);

    Playtest::Pilot& _pilot;
    Playtest::Bot _bot;
    Album _album;
};
