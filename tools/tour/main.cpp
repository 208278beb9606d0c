/*
 * Runs the tour from the command line: the first argument is the picture folder, the rest are
 * options, and an error gives exit code 1.
 */
#include <iostream>

#include "app/Flattop.h"
#include "engine/base/Error.h"
#include "engine/storage/TemporaryFolder.h"
#include "tour/Tour.h"

int main(int argc, char** argv) {
    try {
        const std::string usage = "FOLDER [--size WxH] [--data-dir DIR]";
        if (argc < 2 || argv[1][0] == '-') throw Engine::Error("usage: tour " + usage);
        Engine::Options options = FlattopOptions();
        Engine::ParseOptions({argv + 2, argv + argc}, options, usage);
        // Used only if no data folder is given. Declared before the pilot, so it outlives it.
        const Engine::TemporaryFolder newGame;
        if (options.dataFolder.empty()) options.dataFolder = newGame.Path();

        Playtest::Pilot pilot(options);
        Tour(pilot, argv[1]).Run();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "tour: " << error.what() << '\n';
        return 1;
    }
}
