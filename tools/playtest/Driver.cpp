/*
 * Runs a playtest session in which each line of standard input is a command and each answer is one
 * line of JSON on standard output. The game is set up once from the options and lasts until the
 * input ends. A failed command does not stop the session but shows in the exit code: 0 if all went
 * well, 1 if any answer was not ok, and 2 if an exception ended the run.
 */
#include "playtest/Driver.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/base/Text.h"
#include "engine/storage/TemporaryFolder.h"
#include "playtest/Commands.h"

using namespace Engine;

namespace Playtest {
namespace {

/// Returns the frame rate.
int ReadArguments(const std::vector<std::string>& arguments, Options& options) {
    int framesPerSecond = 60;
    ParseOptions(arguments, options, "[--data-dir DIR] [--size WxH] [--dev] [--seed N] [--fps N] < commands",
                 [&](const std::string& option, const auto& takeValue) {
                     // False stands both for an option that is not handled here and for a value
                     // that cannot be used.
                     if (option != "--seed" && option != "--fps") return false;
                     auto number = ParseInt(takeValue());
                     if (!number) return false;
                     if (option == "--seed") options.seed = *number;
                     if (option == "--fps") framesPerSecond = *number;
                     // A longer frame than a third of a second would be cut short.
                     return framesPerSecond >= 3 && framesPerSecond <= 1000;
                 });
    return framesPerSecond;
}

} // namespace

int Drive(Options options, const std::vector<std::string>& arguments) {
    try {
        int framesPerSecond = ReadArguments(arguments, options);
        // Declared before the commands so that the folder outlives the game that writes to it. It
        // is made only if no data folder was given.
        std::optional<TemporaryFolder> fresh;
        if (options.dataFolder.empty()) options.dataFolder = fresh.emplace().Path();

        Commands commands(options, framesPerSecond);
        bool allOk = true;
        for (std::string line; std::getline(std::cin, line);) {
            if (Trim(line).empty()) continue;
            Json answer = commands.Run(line);
            allOk = allOk && answer["ok"] == true;
            // Invalid UTF-8 is replaced, since dump would otherwise throw, and endl flushes so
            // that a waiting program gets each answer at once.
            std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        }
        return allOk ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 2;
    }
}

} // namespace Playtest
