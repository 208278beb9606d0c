#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// Pixels in memory: RGBA with premultiplied alpha, the top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Picture() = default;
    Picture(int width, int height) : width(width), height(height), pixels(size_t{4} * width * height) {}

    uint8_t* At(int x, int y) { return &pixels[4 * (static_cast<size_t>(y) * width + x)]; }
    const uint8_t* At(int x, int y) const { return &pixels[4 * (static_cast<size_t>(y) * width + x)]; }

    /// The drawing at the largest size that fits; `name` is for the `Error` if it cannot be read.
    static Picture FromSvg(const std::string& svg, int width, int height, const std::string& name);
    /// From the surface that OpenGL is bound to read.
    static Picture FromFramebuffer(int width, int height);

    /// Each pixel the mean of four.
    Picture Halved() const;
    /// Without its alpha. Throws an `Error` if the file cannot be written.
    void SavePng(const std::string& file) const;
};

} // namespace Engine
