#pragma once

#include "engine/ui/paint/GlyphAtlas.h"
#include "engine/ui/paint/UiBatches.h"

namespace Engine {

struct Frame;
struct UiNode;

/// Draws the canvases. It needs the display's context, with premultiplied blending on.
class UiPainter {
public:
    UiPainter();

    void PaintWorld(const Frame& frame);
    void PaintScreen(const Frame& frame);

private:
    struct Program {
        explicit Program(const char* fragmentSource);

        Gl::Shader shader;
        GLint matrix;
    };

    void Gather(const std::vector<UiNode>& nodes, float pixelSize, const Frame& frame);
    void Flush(const Mat4& toClip, const Frame& frame);

    /// By `UiInk`.
    std::array<Program, static_cast<size_t>(UiInk::Count)> _programs;
    Gl::Buffer _buffer;
    Gl::VertexArray _layout;
    GlyphAtlas _atlas;
    UiBatches _batches;
    std::vector<UiVertex> _upload;
};

} // namespace Engine
