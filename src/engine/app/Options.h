#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// How an application is to run.
struct Options {
    std::string name;
    std::string version;
    /// Resource path of the scene; none starts with an empty one.
    std::string scene;
    /// Adds the component types, beyond the engine's own, that data may name.
    std::function<void()> addTypes;
    /// Searched before the shipped resources.
    std::vector<std::string> extraResources;

    std::string dataFolder;
    int width = 1280;
    int height = 720;
    uint64_t seed = 1;
    bool dev = false;
    /// A person is playing: there is a window, and sound if there is a device.
    bool live = false;
};

/// Reads `--data-dir DIR`, `--size WxH` and `--dev`. Any other option goes to `other` with a way to take its
/// value; an `Error` ends with `usage` if that refuses it or a value is wrong.
using OtherOption = std::function<bool(const std::string& option, const std::function<std::string()>& takeValue)>;
void ParseOptions(const std::vector<std::string>& arguments, Options& options, const std::string& usage,
                  const OtherOption& other = nullptr);

} // namespace Engine
