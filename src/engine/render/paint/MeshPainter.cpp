/*
 * Collects the copies of meshes seen in a frame into lists for solid parts, glass, ghosts and
 * rims, then draws each list with instanced calls. Begin must come first, since it stores the
 * frame and empties the lists that Add fills. The paint methods order a list, cut it into runs of
 * equal kind and hand these to Paint, which uploads the instances and issues one call per run.
 * Rims rely on the stencil marks left by the solid pass.
 */
#include "engine/render/paint/MeshPainter.h"

#include <algorithm>

#include "engine/render/Frame.h"
#include "engine/render/paint/MeshShaders.h"

namespace Engine {
namespace {

constexpr int SoftwareBatch = 10000;
constexpr size_t LargeMeshIndices = 3 * 200;

// Leaves the shader in use, so uniforms set right after this call go to the same one.
void SetView(const Gl::Shader& shader, const Frame& frame) {
    shader.Use();
    glUniformMatrix4fv(shader.Uniform("viewProjection"), 1, GL_FALSE, &frame.viewProjection[0].x);
    glUniform3fv(shader.Uniform("eye"), 1, &frame.eye.x);
}

} // namespace

MeshPainter::MeshPainter() : _lit(MeshShaders::Lit, MeshShaders::Plain) {}

void MeshPainter::Begin(const Frame& frame, const Lighting& lighting) {
    _frame = &frame;
    _solid.clear();
    _glass.clear();
    _ghosts.clear();
    _rims.clear();
    const LightRig &out = lighting.outdoors, &in = lighting.indoors;
    // The order must match `rigs` in the Lit shader, which reads the outdoor values at 0 to 3 and
    // the indoor ones at 4 to 7.
    const Vec3 rigs[] = {out.towardsKey, out.key, out.above, out.below, in.towardsKey, in.key, in.above, in.below};
    const Vec3 room[] = {lighting.room.center, lighting.room.Extents()};
    SetView(_lit, frame);
    glUniform3fv(_lit.Uniform("rigs"), std::size(rigs), &rigs[0].x);
    glUniform3fv(_lit.Uniform("room"), std::size(room), &room[0].x);
}

void MeshPainter::Add(const Copy& copy) {
    const Mesh& mesh = *copy.mesh;
    const Bounds bounds = mesh.bounds.Transformed(copy.matrix);
    // The determinant is negative for a mirrored copy, whose triangles wind the other way, and
    // zero for one squashed flat, which is left out.
    const float volume = glm::determinant(glm::mat3(copy.matrix));
    if (mesh.indices.empty() || copy.tint.a <= 0 || volume == 0 || !_frame->Sees(bounds)) return;

    // The number is an index, so the list grows to fit it and may hold empty places. A mesh is
    // uploaded when a copy of it is first seen and stays for the painter's lifetime, so the mesh
    // itself must live as long.
    if (mesh.number >= _meshes.size()) _meshes.resize(mesh.number + 1);
    if (!_meshes[mesh.number]) _meshes[mesh.number] = std::make_unique<GpuMesh>(mesh);

    // Transposing makes the matrix's rows available as vectors. The fourth is always 0, 0, 0, 1
    // for a placement, so three are enough for the shader.
    const Mat4 rows = glm::transpose(copy.matrix);
    const size_t solid = mesh.solidIndices, all = mesh.indices.size();
    const bool isMirrored = volume < 0;
    const bool isRimmed = copy.rimWidth > 0;
    const auto itemOf = [&](size_t firstIndex, size_t endIndex, Color color, Vec4 extra) {
        return Item{{mesh.number, isMirrored, isRimmed, firstIndex, endIndex},
                    glm::distance(bounds.center, _frame->eye),
                    {{rows[0], rows[1], rows[2]}, color.ToVec4(), extra}};
    };
    const Vec4 extra(copy.emission, volume < 0 ? -1 : 1);
    const bool ghost = copy.tint.a < 1;
    // Indices below `solidIndices` are solid and the rest are glass. With 600 solid ones out of
    // 900, the range 0 to 600 goes to the solids or ghosts and 600 to 900 to the glass, so one
    // copy can land in two lists.
    if (solid > 0) (ghost ? _ghosts : _solid).push_back(itemOf(0, solid, copy.tint, extra));
    if (solid < all) _glass.push_back(itemOf(solid, all, copy.tint, extra));
    // A rim needs the stencil mark of a solid part, which ghosts and glass never leave. Its width
    // travels in `extra`, where the Rim shader reads x.
    if (solid > 0 && !ghost && copy.rimWidth > 0) _rims.push_back(itemOf(0, solid, copy.rimColor, Vec4(copy.rimWidth)));
}

void MeshPainter::PaintSolid() {
    // Within a kind the nearest copy comes first, so the first item of a run gives the distance by
    // which whole runs are sorted below.
    SortByKind(_solid);
    std::vector<Run> runs = RunsOf(_solid);
    ChooseTriangles(runs);
    std::ranges::stable_sort(runs, {}, [this](const Run& run) { return _solid[run.first].distance; });
    // Runs with rims are painted first, as only they may mark the stencil. The partition is stable
    // and keeps each part nearest first.
    const auto firstPlain = std::stable_partition(runs.begin(), runs.end(),
                                                  [this](const Run& run) { return _solid[run.first].kind.rimmed; });
    const std::vector<Run> plain(firstPlain, runs.end());
    runs.erase(firstPlain, runs.end());

    _lit.Use();
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 1);
    // The mark is written even where the depth test fails, so it covers the whole silhouette and
    // no rim appears inside it.
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    Paint(_solid, runs, false);
    glDisable(GL_STENCIL_TEST);
    Paint(_solid, plain, false);
}

void MeshPainter::PaintRims() {
    if (_rims.empty()) return;
    if (!_rim) _rim.emplace(MeshShaders::Rim, MeshShaders::Plain);
    SetView(*_rim, *_frame);
    glUniform2f(_rim->Uniform("halfScreen"), static_cast<float>(_frame->width) / 2,
                static_cast<float>(_frame->height) / 2);
    glEnable(GL_STENCIL_TEST);
    // Passes only where no rimmed mesh left its mark, which cuts the swollen hulls down to the
    // band outside the silhouettes.
    glStencilFunc(GL_EQUAL, 0, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    SortByKind(_rims);
    Paint(_rims, RunsOf(_rims), true);
    glDisable(GL_STENCIL_TEST);
}

void MeshPainter::PaintGlass() {
    // Glass is not sorted by kind, because blending needs the order of distance. Only neighbours
    // that happen to be of one kind share a call.
    std::ranges::stable_sort(_glass, std::greater(), &Item::distance);
    _lit.Use();
    glEnable(GL_CULL_FACE);
    Paint(_glass, RunsOf(_glass), false);
    if (!_ghosts.empty()) {
        // Their depth goes in first, so that only the nearest surface shows and not the insides.
        SortByKind(_ghosts);
        for (const bool depthOnly : {true, false}) {
            glColorMask(!depthOnly, !depthOnly, !depthOnly, !depthOnly);
            glDepthMask(depthOnly);
            Paint(_ghosts, RunsOf(_ghosts), false);
        }
    }
    glDisable(GL_CULL_FACE);
}

void MeshPainter::SortByKind(std::vector<Item>& items) {
    std::ranges::stable_sort(items, {}, [](const Item& item) { return std::pair(item.kind, item.distance); });
}

// Only adjacent items are joined: kinds A, A, B, A give runs of 2, 1 and 1. Callers that want the
// fewest calls sort by kind first.
std::vector<MeshPainter::Run> MeshPainter::RunsOf(const std::vector<Item>& items) {
    std::vector<Run> runs;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i == 0 || items[i].kind != items[i - 1].kind) runs.push_back({i, 0});
        ++runs.back().count;
    }
    return runs;
}

void MeshPainter::ChooseTriangles(std::vector<Run>& runs) {
    _chosenIndices.clear();
    for (Run& run : runs) {
        const auto& [kind, distance, instance] = _solid[run.first];
        // A choice of triangles holds for one placement, so runs of several copies keep the full
        // range, as do meshes that end below 600 indices.
        if (run.count > 1 || kind.endIndex < LargeMeshIndices) continue;
        const Mat4 matrix =
            glm::transpose(Mat4(instance.rows[0], instance.rows[1], instance.rows[2], Vec4(0, 0, 0, 1)));
        const size_t first = _chosenIndices.size();
        _meshes[kind.meshNumber]->Clusters().AppendVisible(*_frame, matrix, _chosenIndices);
        run.chosen = {first, _chosenIndices.size()};
    }
    // A run whose choice came out empty has nothing in view and needs no call.
    std::erase_if(runs, [](const Run& run) { return run.chosen && run.chosen->first == run.chosen->second; });
    // The index buffer binding is part of the bound vertex array. With none bound, filling this
    // buffer cannot replace the indices of a mesh drawn earlier.
    glBindVertexArray(0);
    _chosenBuffer.Fill(_chosenIndices.data(), _chosenIndices.size() * sizeof(uint32_t));
}

void MeshPainter::Paint(const std::vector<Item>& items, const std::vector<Run>& runs, bool asHulls) {
    if (runs.empty()) return;
    _upload.clear();
    for (const Run& run : runs) {
        for (size_t i = 0; i < run.count; ++i) _upload.push_back(items[run.first + i].instance);
    }
    // The instances lie in the order of the runs, not of the items, so that `offset` can simply
    // advance by each run's length.
    _instances.Fill(_upload.data(), _upload.size() * sizeof(Instance));

    size_t offset = 0;
    int flushedAt = _frame->stats.triangles;
    for (const Run& run : runs) {
        const Kind& kind = items[run.first].kind;
        GpuMesh& mesh = *_meshes[kind.meshNumber];
        // Inputs 3 to 7 are aimed at the run's first instance before each call. After a run of 3
        // copies, the next starts 3 instances further on.
        const auto input = [offset](GLuint n) { return Gl::Attribute{3 + n, 4, GL_FLOAT, offset + n * sizeof(Vec4)}; };
        (asHulls ? mesh.Hull() : mesh.Surface())
            .Read(_instances, sizeof(Instance), {input(0), input(1), input(2), input(3), input(4)}, true);
        glFrontFace(kind.mirrored ? GL_CCW : GL_CW);
        // A vertex array remembers its index buffer, so the right one is bound again for each
        // call, after the array has been chosen.
        run.chosen ? _chosenBuffer.Bind() : mesh.BindIndices();
        const auto [first, end] = run.chosen.value_or(std::pair(kind.firstIndex, kind.endIndex));
        const size_t indices = end - first;
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indices), GL_UNSIGNED_INT,
                                Gl::BufferOffset(first * sizeof(uint32_t)), static_cast<GLsizei>(run.count));
        _frame->stats.Count(indices / 3 * run.count);
        offset += run.count * sizeof(Instance);
        // A software rasteriser can fill in one batch while this thread sets up the next; a phone would only lose by
        // it.
        if (_frame->inSoftware && _frame->stats.triangles - flushedAt > SoftwareBatch) {
            glFlush();
            flushedAt = _frame->stats.triangles;
        }
    }
    glFrontFace(GL_CW);
}

} // namespace Engine
