/*
 * Turns the nodes of the running canvases into triangles and draws them with a shader for their
 * kind of ink. In both passes Gather lets a brush add polygons to the shared batches, and Flush
 * then copies these into one vertex buffer, draws them in order and empties them. A world canvas
 * is flushed by itself because it has its own matrix, while the screen canvases share a matrix and
 * go out together. Gathered work therefore has to be flushed before the matrix changes.
 */
#include "engine/ui/paint/UiPainter.h"

#include "engine/app/Platform.h"
#include "engine/render/Frame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/paint/BatchingBrush.h"

namespace Engine {
namespace {

// Only `uv` is interpolated. The flat outputs come from a single vertex of the triangle, so its
// three vertices must agree on shape, blur and colours.
constexpr const char* VertexSource = R"(
uniform mat4 toClip;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aShape;
layout(location = 3) in float aBlur;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aBorderColor;
out vec2 uv;
flat out vec4 shape;
flat out float blur;
flat out vec4 color;
flat out vec4 borderColor;
void main() {
    gl_Position = toClip * vec4(position, 0.0, 1.0);
    uv = aUv;
    shape = aShape;
    blur = aBlur;
    color = aColor;
    borderColor = aBorderColor;
})";

constexpr const char* FlatSource = R"(
flat in vec4 color;
out vec4 result;
void main() { result = color; })";

// `inside` is the distance to the rounded outline, positive within it. With shape.xy = (40, 10)
// and radius 8, the point (44, 0) gives beyond = (4, -10) and inside = 8 - 4 = 4; a border of 2
// leaves 2, so the fill shows there. The edge is softened over one pixel, or over `blur` where
// that is wider.
constexpr const char* RoundedSource = R"(
in vec2 uv;
flat in vec4 shape;
flat in float blur;
flat in vec4 color;
flat in vec4 borderColor;
out vec4 result;
void main() {
    vec2 beyond = abs(uv) - shape.xy;
    float inside = shape.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    float sharpness = 1.0 / max(blur, 0.5 * (fwidth(uv.x) + fwidth(uv.y)));
    vec2 cover = clamp(vec2(inside, inside - shape.w) * sharpness + 0.5, 0.0, 1.0);
    result = mix(borderColor, color, cover.y) * cover.x;
})";

constexpr const char* PictureSource = R"(
uniform sampler2D picture;
in vec2 uv;
flat in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

// The atlas is 1024 texels wide and its values rise by 1/14 a texel; the edge is spread over one pixel.
constexpr const char* TextSource = R"(
uniform sampler2D distances;
in vec2 uv;
flat in vec4 shape;
flat in vec4 color;
out vec4 result;
void main() {
    float ramp = min((fwidth(uv.x) + fwidth(uv.y)) * (0.5 * 1024.0 / 14.0), 2.0 * shape.x - 0.15);
    result = color * clamp((texture(distances, uv).a - shape.x) / ramp + 0.5, 0.0, 1.0);
})";

} // namespace

// `shader` is declared before `matrix`, so it is already built when its uniform is looked up.
UiPainter::Program::Program(const char* fragmentSource)
    : shader(VertexSource, fragmentSource), matrix(shader.Uniform("toClip")) {}

// The programs stand in the order of `UiInk`, because Flush uses the ink's value as the index.
UiPainter::UiPainter()
    : _programs{Program(FlatSource), Program(RoundedSource), Program(PictureSource), Program(TextSource)} {
    // The first number of a row is the location in VertexSource, the second its component count. A
    // change to UiVertex has to be made here and in the shader too.
    _layout.Read(_buffer, sizeof(UiVertex),
                 {{0, 2, GL_FLOAT, offsetof(UiVertex, position)},
                  {1, 2, GL_FLOAT, offsetof(UiVertex, uv)},
                  {2, 4, GL_FLOAT, offsetof(UiVertex, shape)},
                  {3, 1, GL_FLOAT, offsetof(UiVertex, blur)},
                  {4, 4, GL_UNSIGNED_BYTE, offsetof(UiVertex, color)},
                  {5, 4, GL_UNSIGNED_BYTE, offsetof(UiVertex, borderColor)}});
}

void UiPainter::PaintWorld(const Frame& frame) {
    _atlas.MakeRoom();
    auto canvases = Canvas::Running(true);
    std::erase_if(canvases, [&](const Canvas* canvas) { return !canvas->Faces(frame.eye); });
    auto distanceOf = [&](const Canvas* canvas) { return glm::distance(canvas->Object()->Position(), frame.eye); };
    // Farthest first, so that nearer canvases blend over those behind them.
    std::ranges::stable_sort(canvases, std::greater(), distanceOf);

    for (const Canvas* canvas : canvases) {
        const std::vector<UiNode> nodes = UiTree::Nodes(*canvas);
        if (nodes.empty()) continue;
        const Mat4 toWorld = canvas->WorldMatrix();
        Bounds bounds;
        // The boxes lie in the canvas's own plane at z = 0; the sum of them is moved into the
        // world for the visibility test.
        for (const UiNode& node : nodes) bounds.Enclose({Vec3(node.Box().Center(), 0), Vec3(node.Box().size, 0)});
        if (!frame.Sees(bounds.Transformed(toWorld))) continue;

        // At 5 metres with 1000 pixels per metre a pixel spans 0.005 metres; if a canvas unit is
        // 0.01 metres long, the brush gets 0.5 units. The lower limits keep the size above zero at
        // the eye and avoid dividing by a zero scale.
        const float metresPerPixel = std::max(distanceOf(canvas), 0.1f) / frame.pixelsPerMetre;
        Gather(nodes, metresPerPixel / std::max(glm::length(Vec3(toWorld[0])), 1e-9f), frame);
        Flush(frame.viewProjection * toWorld, frame);
    }
}

void UiPainter::PaintScreen(const Frame& frame) {
    _atlas.MakeRoom();
    const Vec2 size = Screen::Size();
    // Canvas units per pixel: 1080 units on 2160 rows give 0.5.
    for (const Canvas* canvas : Canvas::Running(false))
        Gather(UiTree::Nodes(*canvas), size.y / static_cast<float>(frame.height), frame);
    // Takes 0..size to -1..1: at a width of 1920, x = 960 becomes 960 * 2 / 1920 - 1 = 0.
    Flush(PoseMatrix({-1, -1, 0}, {}, Vec3(2.0f / size, 1)), frame);
}

void UiPainter::Gather(const std::vector<UiNode>& nodes, float pixelSize, const Frame& frame) {
    BatchingBrush brush(_batches, _atlas, frame.sprites, pixelSize);
    for (const UiNode& node : nodes) brush.Paint(node);
}

void UiPainter::Flush(const Mat4& toClip, const Frame& frame) {
    _upload.clear();
    for (const auto& batch : _batches.All())
        _upload.insert(_upload.end(), batch.vertices.begin(), batch.vertices.end());
    if (_upload.empty()) return;
    _layout.Bind();
    _buffer.Fill(_upload.data(), _upload.size() * sizeof(UiVertex));

    // The batches lie in the buffer one after another, so after a batch of 30 vertices the next
    // starts at 30.
    GLint first = 0;
    for (const auto& batch : _batches.All()) {
        const Program& program = _programs[static_cast<size_t>(batch.ink)];
        program.shader.Use();
        glUniformMatrix4fv(program.matrix, 1, GL_FALSE, &toClip[0][0]);
        if (batch.texture) batch.texture->Bind();
        const auto count = static_cast<GLsizei>(batch.vertices.size());
        glDrawArrays(GL_TRIANGLES, first, count);
        frame.stats.Count(count / 3);
        first += count;
    }
    // Without this the next canvas would draw these polygons again under its own matrix.
    _batches.Clear();
}

} // namespace Engine
