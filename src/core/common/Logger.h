#pragma once

#include <string_view>

/// Developer messages. The shipped game is silent: give these a body while hunting a fault.
class Logger {
public:
    static void Log(std::string_view /*message*/) {}
    static void LogWarning(std::string_view /*message*/) {}
    static void LogError(std::string_view /*message*/) {}
};
