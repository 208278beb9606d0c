#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/gl/Gl.h"

namespace Engine {

struct Frame;

/// Gathers unlit rectangles and blends them in, in the order given: shadows, particles, dashes and sprites.
class PatchPainter {
public:
    /// `right` and `up` lead from the centre to the middle of two sides.
    struct Patch {
        Vec3 center;
        Vec3 right;
        Vec3 up;
        Color color;
    };

    PatchPainter();

    /// With corners rounded by `radius` metres, of which the outer fraction `soft` fades away.
    void AddBlob(const Patch& patch, float radius, float soft);
    void AddPicture(const Patch& patch, const Gl::Texture& texture);
    /// Draws and forgets what was added; expects blending.
    void Paint(const Frame& frame);

private:
    struct Vertex {
        Vec3 position;
        Vec4 color;
        /// A picture's texture coordinates, or a blob's place and straight half size, in radii.
        Vec4 shape;
        float hardness;
    };
    struct Run {
        const Gl::Texture* texture;
        int vertices;
    };

    void Add(const Patch& patch, const Gl::Texture* texture, Vec4 shapeAtCenter, Vec2 shapeToCorner, float hardness);

    Gl::Shader _blobShader;
    std::optional<Gl::Shader> _pictureShader;
    Gl::Buffer _buffer;
    Gl::VertexArray _layout;
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
};

} // namespace Engine
