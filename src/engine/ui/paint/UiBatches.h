#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Shapes.h"

namespace Engine {

namespace Gl {
class Texture;
}

/// Each has a shader of its own, so that no pixel pays for what it does not use.
enum class UiInk { Flat, Rounded, Picture, Text, Count };

struct UiVertex {
    Vec2 position;
    /// In a texture, or for a rounded panel from its middle.
    Vec2 uv;
    /// Rounded: half the size without the corners, the radius and the border. Text: x is the level of the outline.
    Vec4 shape;
    float blur = 0;
    /// Premultiplied.
    std::array<uint8_t, 4> color{}, borderColor{};
};

/// Sorts polygons into few draws: one joins an earlier draw of its kind when nothing painted since lies under it.
class UiBatches {
public:
    struct Batch {
        UiInk ink;
        const Gl::Texture* texture;
        /// Triangles.
        std::vector<UiVertex> vertices;
        std::vector<Rect> covered;
    };

    /// A convex one.
    void Add(UiInk ink, const Gl::Texture* texture, std::span<const UiVertex> polygon);
    std::span<const Batch> All() const { return {_batches.data(), _count}; }
    /// Keeps the memory for the next frame.
    void Clear() { _count = 0; }

private:
    Batch& BatchFor(UiInk ink, const Gl::Texture* texture, const Rect& box);

    std::vector<Batch> _batches;
    size_t _count = 0;
};

} // namespace Engine
