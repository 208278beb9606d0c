#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/render/gl/Gl.h"

namespace Engine::Gl {

/// Clears the bound surface and sets up for solid geometry.
void BeginPicture(int width, int height, Color background);
/// Sets up for premultiplied, two-sided drawing that leaves the depth as it is.
void BeginBlending(bool behindSolids);

/// Puts back, when it goes, what drawing a picture on the side disturbs.
class KeptState : NoCopy {
public:
    KeptState();
    ~KeptState();

private:
    static constexpr std::array<GLenum, 5> Switches{GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST,
                                                    GL_STENCIL_TEST};

    std::array<GLboolean, Switches.size()> _switches{};
    std::array<GLint, 4> _viewport{};
    GLint _framebuffer = 0;
    GLint _program = 0;
    GLint _vertexArray = 0;
    GLint _buffer = 0;
    GLboolean _writesDepth = GL_TRUE;
};

} // namespace Engine::Gl
