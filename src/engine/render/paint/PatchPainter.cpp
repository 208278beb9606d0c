/*
 * Turns rectangles into triangles in one vertex list and draws them in the order they were added.
 * Neighbours with the same texture form a run, and each run becomes one draw call, with a null
 * texture standing for blobs. Paint uploads everything, walks the runs and empties both lists, so
 * the painter can be filled again within the same frame. Textures are held by pointer and must
 * live until then.
 */
#include "engine/render/paint/PatchPainter.h"

#include "engine/render/Frame.h"

namespace Engine {
namespace {

// The colour is multiplied by its alpha here. It and the blob's measures are equal at all six
// corners, so they pass flat, and only `place` varies.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 colorIn;
layout(location = 2) in vec4 shapeIn;
layout(location = 3) in float hardnessIn;
uniform mat4 viewProjection;
flat out vec4 color;
flat out vec3 blob;
out vec2 place;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    color = vec4(colorIn.rgb, 1.0) * colorIn.a;
    blob = vec3(shapeIn.zw, hardnessIn);
    place = shapeIn.xy;
})";

// Measures in radii how far a pixel lies outside the straight inner part: 0 there, 1 at the
// rounded edge. `blob.z` sets how fast the alpha climbs inwards from that edge.
constexpr const char* BlobShader = R"(
flat in vec4 color;
flat in vec3 blob;
in vec2 place;
out vec4 pixel;
void main() { pixel = color * smoothstep(0.0, 1.0, (1.0 - length(max(abs(place) - blob.xy, 0.0))) * blob.z); })";

constexpr const char* PictureShader = R"(
uniform sampler2D picture;
flat in vec4 color;
in vec2 place;
out vec4 pixel;
void main() { pixel = color * texture(picture, place); })";

} // namespace

PatchPainter::PatchPainter() : _blobShader(VertexShader, BlobShader) {
    _layout.Read(_buffer, sizeof(Vertex),
                 {{0, 3, GL_FLOAT, offsetof(Vertex, position)},
                  {1, 4, GL_FLOAT, offsetof(Vertex, color)},
                  {2, 4, GL_FLOAT, offsetof(Vertex, shape)},
                  {3, 1, GL_FLOAT, offsetof(Vertex, hardness)}});
}

void PatchPainter::AddBlob(const Patch& patch, float radius, float soft) {
    if (radius <= 0) return;
    // Lengths are counted in radii. Half sides of 0.6 and 0.3 with a radius of 0.2 give 3 and 1.5,
    // so the straight part is 2 and 0.5. A side shorter than the radius is taken as 1, which
    // squeezes the rounding into an ellipse. A `soft` of 0.25 gives a hardness of 4, so the outer
    // quarter fades.
    const Vec2 half = Vec2(glm::length(patch.right), glm::length(patch.up)) / radius;
    Add(patch, nullptr, {Vec2(0), glm::max(half - 1.0f, 0.0f)}, glm::max(half, 1.0f), 1 / std::max(soft, 0.1f));
}

void PatchPainter::AddPicture(const Patch& patch, const Gl::Texture& texture) {
    // The negative y puts the texture's v of 0 at the patch's upper side.
    Add(patch, &texture, {0.5f, 0.5f, 0, 0}, {0.5f, -0.5f}, 0);
}

void PatchPainter::Add(const Patch& patch, const Gl::Texture* texture, Vec4 shapeAtCenter, Vec2 shapeToCorner,
                       float hardness) {
    if (patch.color.a <= 0) return;
    if (_runs.empty() || _runs.back().texture != texture) _runs.push_back({texture, 0});
    // Two triangles that share the diagonal from (-1, -1) to (1, 1).
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(1, -1)}) {
        _vertices.push_back({patch.center + patch.right * corner.x + patch.up * corner.y, patch.color.ToVec4(),
                             shapeAtCenter + Vec4(shapeToCorner * corner, 0, 0), hardness});
        ++_runs.back().vertices;
    }
}

void PatchPainter::Paint(const Frame& frame) {
    if (_runs.empty()) return;
    _layout.Bind();
    _buffer.Fill(_vertices.data(), _vertices.size() * sizeof(Vertex));
    int first = 0;
    for (const Run& run : _runs) {
        // The picture shader is built when the first picture is painted.
        if (run.texture && !_pictureShader) _pictureShader.emplace(VertexShader, PictureShader);
        if (run.texture) run.texture->Bind();
        const Gl::Shader& shader = run.texture ? *_pictureShader : _blobShader;
        shader.Use();
        glUniformMatrix4fv(shader.Uniform("viewProjection"), 1, GL_FALSE, &frame.viewProjection[0].x);
        glDrawArrays(GL_TRIANGLES, first, run.vertices);
        frame.stats.Count(run.vertices / 3);
        first += run.vertices;
    }
    _vertices.clear();
    _runs.clear();
}

} // namespace Engine
