/*
 * Sets the OpenGL state for the two stages of a picture, solids first and then blended surfaces,
 * and can save and restore the state around a picture drawn on the side. BeginPicture has to come
 * first, as blending relies on the depth it cleared and the solids filled.
 */
#include "engine/render/gl/State.h"

namespace Engine::Gl {
namespace {

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

} // namespace

void BeginPicture(int width, int height, Color background) {
    glViewport(0, 0, width, height);
    // Must precede the clear, which a scissor rectangle would cut short.
    for (const GLenum off : {GL_BLEND, GL_DITHER, GL_SCISSOR_TEST, GL_STENCIL_TEST}) glDisable(off);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Clearing depth does nothing while depth writes are off, as BeginBlending leaves them.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    // Matches the clockwise triangles of Mesh.
    glFrontFace(GL_CW);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void BeginBlending(bool behindSolids) {
    glEnable(GL_BLEND);
    // The source already carries its alpha: half-clear white, 0.5 in all channels, over black
    // gives 0.5.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    // When true, nearer solids hide what is drawn; when false it covers everything.
    Switch(GL_DEPTH_TEST, behindSolids);
}

KeptState::KeptState() {
    std::ranges::transform(Switches, _switches.begin(), glIsEnabled);
    glGetIntegerv(GL_VIEWPORT, _viewport.data());
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_framebuffer);
    glGetIntegerv(GL_CURRENT_PROGRAM, &_program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &_vertexArray);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &_buffer);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &_writesDepth);
}

KeptState::~KeptState() {
    for (size_t i = 0; i < Switches.size(); ++i) Switch(Switches[i], _switches[i]);
    glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glUseProgram(_program);
    // Brings back its index buffer too, which belongs to the vertex array.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glDepthMask(_writesDepth);
}

} // namespace Engine::Gl
