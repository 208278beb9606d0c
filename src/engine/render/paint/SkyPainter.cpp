#include "engine/render/paint/SkyPainter.h"

#include "engine/render/Frame.h"
#include "engine/render/Sky.h"
#include "engine/render/model/Shapes.h"
#include "engine/render/paint/MeshShaders.h"

namespace Engine {
namespace {

// A direction has no distance, so the sky lies on the far plane. Vertex colours blend between two given ones.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
uniform vec3 black;
uniform vec3 white;
out vec4 shade;
void main() {
    vec4 clip = viewProjection * vec4(position, 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);
    shade = vec4(mix(black, white, color.rgb), 1.0);
})";

/// A ball seen from inside: black up to the horizon and white overhead.
Mesh MakeDome() {
    const auto ball = Shapes::Lathe(Shapes::ProfileArc({}, Vec2(1), 90, -90, 12), {.sides = 10}).Triangulate(180);
    Mesh dome{.indices = ball.indices};
    for (const Surface::Corner& corner : ball.corners) {
        dome.vertices.push_back({corner.position, {}, glm::u8vec4(255 * std::sqrt(Clamp01(corner.position.y * 1.4f)))});
    }
    return dome;
}

} // namespace

SkyPainter::SkyPainter() : _shader(VertexShader, MeshShaders::Plain), _dome(MakeDome()), _gpuDome(_dome) {}

void SkyPainter::Paint(const Frame& frame, Sky& sky) {
    const Mat4 turned =
        frame.viewProjection * glm::mat4_cast(AngleAxis(sky.Material().GetFloat("_Rotation"), Axis::Up));
    const Vec3 zenith = sky.Now(sky.zenith).ToVec4();
    _shader.Use();
    glUniformMatrix4fv(_shader.Uniform("viewProjection"), 1, GL_FALSE, &turned[0].x);
    PaintMesh(frame, _dome, _gpuDome, sky.Now(sky.horizon).ToVec4(), zenith);
    if (!sky.clouds) return;
    if (std::exchange(_clouds, sky.clouds) != sky.clouds) _gpuClouds.emplace(*_clouds);
    // The far plane has no depth to spare for sorting clouds, so they simply cover the dome and one another.
    PaintMesh(frame, *_clouds, *_gpuClouds, zenith, sky.Now(sky.cloudColor).ToVec4());
}

void SkyPainter::PaintMesh(const Frame& frame, const Mesh& mesh, const GpuMesh& gpu, Vec3 black, Vec3 white) {
    glUniform3fv(_shader.Uniform("black"), 1, &black.x);
    glUniform3fv(_shader.Uniform("white"), 1, &white.x);
    gpu.Surface().Bind();
    glDepthMask(GL_FALSE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT, nullptr);
    glDepthMask(GL_TRUE);
    frame.stats.Count(mesh.TriangleCount());
}

} // namespace Engine
