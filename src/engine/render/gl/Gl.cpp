/*
 * Creates and fills the OpenGL objects that the owner classes hold. Shaders are compiled, attached
 * and linked in one go, and a framebuffer is checked as soon as it is built; failures become an
 * Error. The methods bind what they work on and leave it bound, so callers must not count on
 * earlier bindings.
 */
#include "engine/render/gl/Gl.h"

#include <string>

#include "engine/base/Error.h"

namespace Engine::Gl {
namespace {

void Attach(GLuint program, GLenum stage, const char* source) {
    // The version must be the very first line of a shader, so it goes in as a string ahead of the
    // source.
    const char* lines[] = {"#version 300 es\nprecision highp float;\n", source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, lines, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while attached to the program. The log has to be read
    // before this.
    glDeleteShader(shader);
    if (!compiled) throw Error(std::string("a shader does not compile: ") + log);
}

} // namespace

Shader::Shader(const char* vertexSource, const char* fragmentSource) : _id(glCreateProgram()) {
    Attach(_id, GL_VERTEX_SHADER, vertexSource);
    Attach(_id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_id);
    GLint linked = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[1024] = "";
    glGetProgramInfoLog(_id, sizeof log, nullptr, log);
    throw Error(std::string("a shader does not link: ") + log);
}

Texture::Texture(int width, int height, const uint8_t* pixels) : _width(width), _height(height) {
    glGenTextures(1, &_id);
    Bind();
    // With null pixels this reserves storage whose contents are undefined until Update fills them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default filter expects smaller levels; without them the texture would be incomplete and
    // read as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The rectangle must lie inside the texture, and y counts from the first row given, the top one.
void Texture::Update(int x, int y, int width, int height, const uint8_t* pixels) const {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Buffer::Fill(const void* data, size_t bytes, GLenum usage) const {
    Bind();
    // Allocates new storage, so draws already queued keep the old contents. An index buffer also
    // becomes that of the bound vertex array.
    glBufferData(_target, static_cast<GLsizeiptr>(bytes), data, usage);
}

void VertexArray::Read(const Buffer& buffer, size_t stride, std::initializer_list<Attribute> attributes,
                       bool perInstance) const {
    // The order matters: the vertex array records the settings that follow, and each attribute
    // pointer remembers the array buffer bound at that moment.
    Bind();
    buffer.Bind();
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.location);
        // Non-float types are normalised: an unsigned byte of 255 arrives as 1.0, and so does a
        // signed 127.
        glVertexAttribPointer(attribute.location, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(stride), BufferOffset(attribute.offset));
        glVertexAttribDivisor(attribute.location, perInstance ? 1 : 0);
    }
}

// Depth and stencil share one renderbuffer. With 0 samples the storage is single-sampled. The new
// framebuffer stays bound.
Target::Target(int width, int height, int samples) : _width(width), _height(height) {
    constexpr GLenum formats[] = {GL_RGBA8, GL_DEPTH24_STENCIL8};
    constexpr GLenum attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_STENCIL_ATTACHMENT};
    glGenFramebuffers(1, &_id);
    glBindFramebuffer(GL_FRAMEBUFFER, _id);
    glGenRenderbuffers(2, _buffers);
    for (int i = 0; i < 2; ++i) {
        glBindRenderbuffer(GL_RENDERBUFFER, _buffers[i]);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, formats[i], width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachments[i], GL_RENDERBUFFER, _buffers[i]);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("the graphics driver cannot draw " + std::to_string(width) + "x" + std::to_string(height) +
                    " pixels");
    }
}

Target::~Target() {
    glDeleteFramebuffers(1, &_id);
    glDeleteRenderbuffers(2, _buffers);
}

} // namespace Engine::Gl
