/*
 * Converts between SVG, OpenGL and PNG pixels and the top-down premultiplied layout of `Picture`.
 * SDL surfaces are held by an owner that frees them, so a throw leaks none.
 */
#include "engine/render/Picture.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/base/Error.h"

namespace Engine {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SdlSurface Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

} // namespace

Picture Picture::FromSvg(const std::string& svg, int width, int height, const std::string& name) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const SdlSurface drawn = Own(IMG_LoadSizedSVG_RW(stream, width, height));
    // The loader leaves the stream open, so it is closed here, before the failure check can throw.
    SDL_RWclose(stream);
    if (!drawn) throw Error(name + ": " + IMG_GetError());
    Picture picture(drawn->w, drawn->h);
    for (int y = 0; y < picture.height; ++y) {
        // Rows are stepped by pitch because a surface may pad them.
        const uint8_t* from = static_cast<const uint8_t*>(drawn->pixels) + static_cast<ptrdiff_t>(y) * drawn->pitch;
        uint8_t* to = picture.At(0, y);
        for (int x = 0; x < picture.width; ++x, from += 4, to += 4) {
            // Premultiplies, with 127 added to round to nearest: 200 at alpha 128 becomes 25727 /
            // 255 = 100.
            for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    return picture;
}

Picture Picture::FromFramebuffer(int width, int height) {
    Picture picture(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL returns the bottom row first, so rows are swapped end for end; the middle row of an
    // odd height stays put.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(picture.At(0, y), picture.At(0, y + 1), picture.At(0, height - 1 - y));
    return picture;
}

Picture Picture::Halved() const {
    Picture half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // An odd last row or column is dropped. Averaging premultiplied values weights each
            // colour by its alpha, so clear pixels do not tint the edges.
            const uint8_t *upper = At(2 * x, 2 * y), *lower = At(2 * x, 2 * y + 1);
            for (int c = 0; c < 4; ++c) half.At(x, y)[c] = (upper[c] + upper[c + 4] + lower[c] + lower[c + 4] + 2) / 4;
        }
    }
    return half;
}

void Picture::SavePng(const std::string& file) const {
    const SdlSurface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    // A failed surface leaves the stream null too, so one check reports both.
    SDL_RWops* stream = surface ? SDL_RWFromFile(file.c_str(), "wb") : nullptr;
    if (!stream) throw Error("cannot write " + file + ": " + SDL_GetError());
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels.data(), 4 * width, SDL_PIXELFORMAT_RGB24,
                      surface->pixels, surface->pitch);
    // The encoder pays no heed to failed writes; the stream notes them as SDL's error.
    SDL_ClearError();
    const bool written = IMG_SavePNG_RW(surface.get(), stream, 0) == 0 && !std::strstr(SDL_GetError(), "writing");
    // The close comes first in the condition so that it runs even after a failed write, and its
    // own failure counts as well.
    if (SDL_RWclose(stream) != 0 || !written) throw Error("cannot write " + file + ": " + SDL_GetError());
}

} // namespace Engine
