/*
 * Builds meshes from short JSON descriptions and judges them by measurement: enclosed volume,
 * direction of faces, bounds, vertex colours and triangle counts. Build() writes a description as
 * a resource under a fresh name and loads it, so each case goes through the same loader as a
 * shipped model. The volume and normal checks complement each other: one needs a closed surface
 * wound outwards, the other ties the stored normals to that winding. Errors in descriptions are
 * checked by their text.
 */
#include "engine/base/Error.h"
#include "engine/render/WorldModel.h"
#include "engine/render/model/Models.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class ModelTest : public EngineTest {
protected:
    const Mesh& Build(const std::string& file) {
        // A new number for each call gives each description a name of its own. The first mesh of a
        // test is test-1, which the expected error texts rely on.
        const std::string name = "test-" + std::to_string(++_models);
        WriteResource("models/" + name + ".json", file);
        return Models::Load(name);
    }

private:
    int _models = 0;
};

/// Right only if the mesh is closed and every triangle faces outwards; the far origin makes a hole count.
float Volume(const Mesh& mesh) {
    double volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) {
            return glm::dvec3(mesh.vertices[mesh.indices[i + n]].position + Vec3(7, 11, 13));
        };
        // The signed volume of the tetrahedron between the triangle and the origin. Over a closed
        // surface the parts outside the solid cancel out; a mesh turned inside out gives a
        // negative sum.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return static_cast<float>(volume);
}

bool NormalsFaceOutwards(const Mesh& mesh) {
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]]; };
        const Vec3 face = glm::cross(at(1).position - at(0).position, at(2).position - at(0).position);
        // Compares the winding with the sum of the three stored normals. A triangle without area
        // gives 0 and fails as well.
        if (glm::dot(face, Vec3(at(0).normal) + Vec3(at(1).normal) + Vec3(at(2).normal)) <= 0) return false;
    }
    return true;
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards) {
    // The volumes follow from the measures. The capsule of radius 1 and full height 4 is a
    // cylinder of 2π and a sphere of 4π/3, together 10π/3. The lathe is a cylinder of 8π less a
    // hollow of π. The U-shaped outline has an area of 6 - 1 = 5. The two outlines run in opposite
    // directions, and both must come out facing outwards.
    const std::pair<const char*, float> cases[] = {
        {R"("box": [1, 2, 3])", 6},
        {R"("box": [1, 2, 3], "round": 0.05, "corner": 0.1)", 6},
        {R"("box": [1, 1, 1], "at": [2, 0, 0], "scale": [1, 1, -1], "mirror": "x")", 2},
        {R"("cylinder": [1, 2], "bevel": 0.02, "sides": 64)", 2 * Pi},
        {R"("cylinder": [1, 2], "arc": 90, "sides": 16)", Pi / 2},
        {R"("sphere": [1, 2, 0.5], "sides": 48)", 4 * Pi / 3},
        {R"("dome": 1, "sides": 48)", 2 * Pi / 3},
        {R"("capsule": [1, 4], "sides": 48)", 10 * Pi / 3},
        {R"("torus": [2, 0.5], "sides": 48, "tubeSides": 32)", Pi * Pi},
        {R"("lathe": [[0, 0], [2, 0], [2, 2], [1, 2], [1, 1], [0, 1]], "sides": 64)", 7 * Pi},
        {R"("extrude": [[0, 0], [3, 0], [3, 2], [2, 2], [2, 1], [1, 1], [1, 2], [0, 2]], "depth": 1, "bevel": 0.01)",
         5},
        {R"("extrude": [[0, 2], [1, 2, 0.1], [1, 1], [2, 1], [2, 0], [0, 0]], "depth": 2)", 6},
        {R"("tube": [[0, 0, 0], [0, 4, 0], [4, 4, 0]], "radius": 0.5, "sides": 32)", 2 * Pi},
    };
    for (const auto& [part, volume] : cases) {
        const Mesh& mesh = Build(std::string("[{") + part + "}]");
        // Flat facets and rounded edges take a little off the exact volume, hence the 3%.
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.03f) << part;
        EXPECT_TRUE(NormalsFaceOutwards(mesh)) << part;
    }
}

TEST_F(ModelTest, PartsGoWhereTheirKeysSay) {
    // Expected lowest and highest corners of a box of 1 by 2 by 3, centred unless told otherwise.
    // The repeat puts centres at x = 1, 3 and 5, while the grid spreads its three round x = 1, at
    // -1, 1 and 3. The ring's second copy is also turned, so its long side lies along x, from 0.5
    // to 3.5.
    const std::tuple<const char*, Vec3, Vec3> cases[] = {
        {R"("on": [0, 1, 0], "rot": [0, 0, 90])", {-1, 1, -1.5f}, {1, 2, 1.5f}},
        {R"("axis": "z")", {-0.5f, -1.5f, -1}, {0.5f, 1.5f, 1}},
        {R"("at": [1, 0, 0], "repeat": [3, 2, 0, 0])", {0.5f, -1, -1.5f}, {5.5f, 1, 1.5f}},
        {R"("at": [1, 0, 0], "grid": {"count": [3, 1, 1], "step": [2, 0, 0]})", {-1.5f, -1, -1.5f}, {3.5f, 1, 1.5f}},
        {R"("at": [0, 0, 10], "ring": {"count": 2, "radius": 2, "arc": 90})", {-0.5f, -1, 9.5f}, {3.5f, 1, 13.5f}},
        {R"("at": [0, 0, 2], "places": [[10, 0, 0, 90]])", {10.5f, -1, -0.5f}, {13.5f, 1, 0.5f}},
    };
    for (const auto& [keys, min, max] : cases) {
        // The shadow is far larger than the box, so the bounds come out right only if it is left
        // out of them.
        const Mesh& mesh = Build(std::string(R"([{"shadow": [30, 30]}, {"box": [1, 2, 3], )") + keys + "}]");
        EXPECT_THAT(mesh.bounds.Min(), IsNear(min, 1e-4f)) << keys;
        EXPECT_THAT(mesh.bounds.Max(), IsNear(max, 1e-4f)) << keys;
    }
}

TEST_F(ModelTest, SwapsReachIncludedModelsAndEqualSwapsShareAMesh) {
    WriteResource("models/shirt.json", R"({"colors": {"cloth": "#ff0000"},
        "models": {"sleeve": [{"quad": [1, 1], "color": "cloth*0.5", "shade": 0}]}, "parts": [{"model": "#sleeve"}]})");
    const auto meshOf = [&](const std::string& swap) {
        return Spawn(R"({"name": "A", "model": "shirt", "components": {"WorldModel": {"swap": )" + swap + "}}}")
            ->Get<WorldModel>()
            ->Mesh();
    };
    // Half of 255 is 127.5, rounded up to 128. The colour is named in the included part but
    // defined, and swapped, in the outer model.
    EXPECT_EQ(meshOf("{}")->vertices[0].color, glm::u8vec4(128, 0, 0, 255));
    EXPECT_EQ(meshOf(R"({"cloth": "#0000ff"})")->vertices[0].color, glm::u8vec4(0, 0, 128, 255));
    // Compares pointers: both objects must use the very same mesh, not two equal ones.
    EXPECT_EQ(meshOf(R"({"cloth": "teal"})"), meshOf(R"({"cloth": "teal"})"));
}

TEST_F(ModelTest, ABrokenModelSaysWhatIsWrongAndWhere) {
    // The order counts: the fifth description is built as test-5 and so includes itself, and the
    // first message names test-1.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"box": 1}, {"box": 1, "bevl": 0}])", "models/test-1.json: [1].bevl: there is no such field"},
        {R"([{"sphere": 1, "color": "puce"}])", "there is no colour 'puce'"},
        {R"([{"at": [0, 0, 0]}])", "no shape"},
        {R"([{"model": "nothing"}])", "there is no model 'nothing'"},
        {R"([{"model": "test-5"}])", "includes itself"},
        {R"([{"lathe": [[1, 0]]}])", "at least 2"},
        {R"([{"text": "A~"}])", "no letter '~'"},
    };
    for (const auto& [file, message] : cases) {
        EXPECT_THAT(([&, file = file] { Build(file); }), ThrowsMessage<Error>(HasSubstr(message)));
    }
}

TEST_F(ModelTest, ASimplifiedModelKeepsItsShapeWithFewerTriangles) {
    // The small box is 0.01 in its own measure but 0.1 once scaled, and it sticks out to x = 0.75.
    // Judging its size before scaling would drop it and shrink the bounds by 0.25.
    const Mesh& full = Build(R"([{"box": 1, "round": 0.02}, {"sphere": 0.3, "sides": 32, "at": [0, 0.5, 0]},
                                 {"parts": [{"box": 0.01, "at": [0.07, 0, 0]}], "scale": 10},
                                 {"sphere": 0.005, "at": [0, 0.5, 0], "scatter": {"count": 20, "dome": 0.3}}])");
    // With so fine a tolerance the full mesh itself comes back, not a copy.
    EXPECT_EQ(&Models::Simplified(full, 0.001f), &full);
    const Mesh& plain = Models::Simplified(full, 0.02f);
    EXPECT_LT(plain.TriangleCount(), full.TriangleCount() / 3);
    EXPECT_THAT(plain.bounds.size, IsNear(full.bounds.size, 0.02f));
    EXPECT_NEAR(Volume(plain), Volume(full), 0.02f);
    EXPECT_TRUE(NormalsFaceOutwards(plain));
}

TEST_F(ModelTest, EveryShippedModelBuilds) {
    for (const std::string& name : Models::List()) {
        try {
            // The length is not finite if any of the three sizes is infinite or not a number.
            EXPECT_TRUE(std::isfinite(glm::length(Models::Load(name).bounds.size))) << name;
            Models::Simplified(Models::Load(name), 1);
        } catch (const Error& error) {
            // Turning the exception into a failure lets the loop go on, so one run reports each
            // broken model.
            ADD_FAILURE() << error.what();
        }
    }
}

} // namespace
