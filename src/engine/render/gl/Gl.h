#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

// Owners of OpenGL objects. They need the display's context for as long as they live.
namespace Engine::Gl {

/// GL takes an offset into a bound buffer in place of a pointer.
inline const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

class NoCopy {
public:
    NoCopy() = default;
    NoCopy(const NoCopy&) = delete;
    NoCopy& operator=(const NoCopy&) = delete;
};

/// A linked program. The sources are given without the version and precision lines.
class Shader : NoCopy {
public:
    Shader(const char* vertexSource, const char* fragmentSource);
    ~Shader() { glDeleteProgram(_id); }

    void Use() const { glUseProgram(_id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

private:
    GLuint _id;
};

/// RGBA with premultiplied alpha and the top row first; filtered, clamped, without smaller levels.
class Texture : NoCopy {
public:
    Texture(int width, int height, const uint8_t* pixels = nullptr);
    ~Texture() { glDeleteTextures(1, &_id); }

    void Bind() const { glBindTexture(GL_TEXTURE_2D, _id); }
    void Update(int x, int y, int width, int height, const uint8_t* pixels) const;
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    GLuint _id = 0;
    int _width;
    int _height;
};

class Buffer : NoCopy {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : _target(target) { glGenBuffers(1, &_id); }
    ~Buffer() { glDeleteBuffers(1, &_id); }

    void Bind() const { glBindBuffer(_target, _id); }
    /// Binds it and replaces its contents.
    void Fill(const void* data, size_t bytes, GLenum usage = GL_STREAM_DRAW) const;

private:
    GLenum _target;
    GLuint _id = 0;
};

/// One input of a vertex shader. Integer types are read as fractions of their range.
struct Attribute {
    GLuint location;
    GLint components;
    GLenum type;
    size_t offset;
};

class VertexArray : NoCopy {
public:
    VertexArray() { glGenVertexArrays(1, &_id); }
    ~VertexArray() { glDeleteVertexArrays(1, &_id); }

    void Bind() const { glBindVertexArray(_id); }
    /// Binds it and reads the attributes from the buffer, one record a vertex or one an instance.
    void Read(const Buffer& buffer, size_t stride, std::initializer_list<Attribute> attributes,
              bool perInstance = false) const;

private:
    GLuint _id = 0;
};

/// An off-screen surface with colour, depth and stencil.
class Target : NoCopy {
public:
    Target(int width, int height, int samples);
    ~Target();

    GLuint Id() const { return _id; }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    GLuint _id = 0;
    GLuint _buffers[2] = {};
    int _width;
    int _height;
};

} // namespace Engine::Gl
