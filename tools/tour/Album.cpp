/*
 * Saves screenshots on demand, or once a condition has held long enough, which it checks through
 * the pilot's afterFrame hook.
 */
#include "tour/Album.h"

#include <filesystem>
#include <iostream>

#include "engine/storage/Files.h"

Album::Album(Playtest::Pilot& pilot, std::string folder) : _pilot(pilot), _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder);
    _pilot.afterFrame = [this](double) { LookOn(); };
}

void Album::Take(const std::string& name) {
    const std::string file = Engine::Files::Join(_folder, name + ".png");
    _pilot.Shot(file);
    std::cout << file << std::endl;
}

void Album::TakeWhen(std::string name, float seconds, std::function<bool()> moment) {
    _wishes.push_back({std::move(name), seconds, std::move(moment)});
}

std::vector<std::string> Album::Awaited() const {
    std::vector<std::string> names;
    for (const Wish& wish : _wishes) names.push_back(wish.name);
    return names;
}

void Album::LookOn() {
    const auto isDue = [](const Wish& wish) { return wish.heldFor > wish.seconds; };
    for (Wish& wish : _wishes) {
        // One frame without the moment starts the count again. For 0.2 s at frames of 0.06 s, the
        // fourth frame in a row is due.
        wish.heldFor = wish.moment() ? wish.heldFor + _pilot.FrameTime() : 0;
        if (isDue(wish)) Take(wish.name);
    }
    // Erased only after the loop, which must not lose elements while it runs.
    std::erase_if(_wishes, isDue);
}
