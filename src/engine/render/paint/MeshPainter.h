#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Lighting.h"
#include "engine/render/paint/GpuMesh.h"

namespace Engine {

struct Frame;

/// Draws the meshes of a frame, all the copies of one mesh in one call.
class MeshPainter {
public:
    struct Copy {
        const Mesh* mesh;
        Mat4 matrix{1};
        Color tint;
        Vec3 emission;
        /// In pixels; 0 for no rim.
        float rimWidth = 0;
        Color rimColor;
    };

    MeshPainter();

    /// Forgets the last frame. `frame` must outlive the painting.
    void Begin(const Frame& frame, const Lighting& lighting);
    void Add(const Copy& copy);

    /// The nearest first, so that hidden pixels fail the depth test early.
    void PaintSolid();
    /// Needs `PaintSolid` to have marked what the rims go round.
    void PaintRims();
    /// The farthest first; expects blending.
    void PaintGlass();

private:
    /// What the shaders read for each copy.
    struct Instance {
        Vec4 rows[3];
        Vec4 tint;
        Vec4 extra;
    };
    /// Items of one kind can share a call.
    struct Kind {
        size_t meshNumber;
        bool mirrored;
        bool rimmed;
        size_t firstIndex;
        size_t endIndex;

        auto operator<=>(const Kind&) const = default; // NOLINT(modernize-use-nullptr): the check misreads it
    };
    struct Item {
        Kind kind;
        float distance;
        Instance instance;
    };
    struct Run {
        size_t first;
        size_t count;
        /// Where its own choice of triangles lies in `_chosenIndices`, if it has one.
        std::optional<std::pair<size_t, size_t>> chosen;
    };

    static void SortByKind(std::vector<Item>& items);
    static std::vector<Run> RunsOf(const std::vector<Item>& items);
    /// Leaves out the unseen parts of the large meshes that have a call to themselves.
    void ChooseTriangles(std::vector<Run>& runs);
    void Paint(const std::vector<Item>& items, const std::vector<Run>& runs, bool asHulls);

    Gl::Shader _lit;
    std::optional<Gl::Shader> _rim;
    Gl::Buffer _instances;
    Gl::Buffer _chosenBuffer{GL_ELEMENT_ARRAY_BUFFER};
    /// By mesh number.
    std::vector<std::unique_ptr<GpuMesh>> _meshes;

    const Frame* _frame = nullptr;
    std::vector<Item> _solid;
    std::vector<Item> _glass;
    /// Solid meshes made see-through by their tint.
    std::vector<Item> _ghosts;
    std::vector<Item> _rims;
    std::vector<Instance> _upload;
    std::vector<uint32_t> _chosenIndices;
};

} // namespace Engine
