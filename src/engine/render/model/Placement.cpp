/*
 * Reads the placing keys of a part into one pose and a list of matrices for its copies. The pose
 * scales and turns the part about its own origin. Scatter, Ring, Grid, Repeat and Places each make
 * a list of matrices, and Multiply combines it with the copies so far, so the order in which the
 * constructor takes the keys decides the layout. Posed and Copies then hand both steps to the
 * reader of the part.
 */
#include "engine/render/model/Placement.h"

#include "engine/assets/Fields.h"
#include "engine/render/Scramble.h"
#include "engine/render/model/ShapeReader.h"

namespace Engine {
namespace {

constexpr int MostCopies = 2000;

Mat4 Move(Vec3 offset) {
    return PoseMatrix(offset, Quat(), Vec3(1));
}

Mat4 Turn(Vec3 degrees) {
    return glm::mat4_cast(FromEuler(degrees));
}

// Takes a float so that a huge product from Grid is checked before it is converted. A fraction is
// cut off: 2.7 makes 2 copies.
int Count(const Value& value, float count) {
    if (count < 1 || count > MostCopies) value.Fail("expected 1 to " + std::to_string(MostCopies) + " copies");
    return static_cast<int>(count);
}

Mat4 ReadFacing(Fields& part, std::string_view key, std::initializer_list<std::pair<std::string_view, Vec3>> choices) {
    const auto given = part.Take(key);
    if (!given) return Mat4(1);
    for (const auto& [name, degrees] : choices) {
        if (name == given->AsString()) return Turn(degrees);
    }
    given->Fail("there is no such direction");
}

// The numbers are a count and a step: 3, 0.5, 0, 0 puts copies at x = 0, 0.5 and 1.
std::vector<Mat4> Repeat(const Value& value) {
    const Vec4 numbers = value.As<Vec4>();
    std::vector<Mat4> copies;
    for (int i = 0; i < Count(value, numbers[0]); ++i) {
        copies.push_back(Move(Vec3(numbers[1], numbers[2], numbers[3]) * static_cast<float>(i)));
    }
    return copies;
}

std::vector<Mat4> Grid(const Value& value) {
    Fields fields(value);
    const Vec3 count = glm::max(glm::floor(FieldOr(fields, "count", Vec3(1))), 1.0f),
               step = FieldOr(fields, "step", Vec3());
    fields.Finish();
    const glm::ivec3 size = count;
    std::vector<Mat4> copies;
    for (int i = 0; i < Count(value, count.x * count.y * count.z); ++i) {
        // Runs along x first, then z, then y: with a count of 3, 1, 2, copy 4 is cell x = 1, y =
        // 0, z = 1. The line below centres the grid, so three cells lie at -1, 0 and 1 steps.
        const Vec3 cell(i % size.x, i / (size.x * size.z), i / size.x % size.z);
        copies.push_back(Move((cell - (count - 1.0f) / 2.0f) * step));
    }
    return copies;
}

std::vector<Mat4> Ring(const Value& value) {
    Fields fields(value);
    const int count = Count(value, FieldOr(fields, "count", 0.0f));
    const float radius = FieldOr(fields, "radius", 0.0f), arc = FieldOr(fields, "arc", 360.0f);
    const float start = FieldOr(fields, "start", 0.0f);
    fields.Finish();
    // On a full circle the last copy must not land on the first, so 4 copies are 90 degrees apart.
    // An arc has a copy at both ends: 4 copies over 90 degrees are 30 apart. A single copy divides
    // by 1, not by 0.
    const float step = arc / static_cast<float>(arc >= 360 ? count : std::max(count - 1, 1));
    std::vector<Mat4> copies;
    for (int i = 0; i < count; ++i)
        copies.push_back(Turn({0, start + step * static_cast<float>(i), 0}) * Move({0, 0, radius}));
    return copies;
}

std::vector<Mat4> Scatter(const Value& value) {
    Fields fields(value);
    const int count = Count(value, FieldOr(fields, "count", 0.0f));
    const Vec3 box = FieldOr(fields, "size", Vec3());
    const auto dome = FieldOr(fields, "dome", std::optional<Vec3>());
    const float radius = FieldOr(fields, "radius", 0.0f), spread = FieldOr(fields, "spread", 60.0f);
    const float tilt = FieldOr(fields, "tilt", 0.0f), turn = FieldOr(fields, "turn", 360.0f);
    const float vary = FieldOr(fields, "vary", 0.0f);
    // The draws below depend on the seed and on their order, so adding or moving one rearranges
    // existing models.
    Scramble chance(FieldOr(fields, "seed", 1));
    fields.Finish();

    std::vector<Mat4> copies;
    for (int i = 0; i < count; ++i) {
        // A loosened sunflower spiral looks random and leaves neither clumps nor bald patches.
        const float outwards =
            std::sqrt((static_cast<float>(i) + chance.Between({0.2f, 0.8f})) / static_cast<float>(count));
        const float bearing = static_cast<float>(i) * 137.5f + chance.Signed() * 20;
        Vec3 position = FromEuler({0, bearing, 0}) * Axis::Forward * outwards * radius + chance.InCube() * box / 2.0f;
        Quat rotation = FromEuler(chance.InCube() * Vec3(tilt, turn / 2, tilt));
        if (dome) {
            const Vec3 direction = FromEuler({outwards * spread, bearing, 0}) * Axis::Up;
            position += direction * *dome;
            // Dividing the direction by the radii gives the normal of the ellipsoid, so copies
            // stand upright on a flattened dome too. The lower bound avoids dividing by a radius
            // of zero.
            rotation = Quat(Axis::Up, Normalized(direction / glm::max(*dome, 1e-5f))) * rotation;
        }
        copies.push_back(PoseMatrix(position, rotation, Vec3(1 + chance.Signed() * vary)));
    }
    return copies;
}

// A fourth number is a turn in degrees about the vertical, made in place before the move.
std::vector<Mat4> Places(const Value& value) {
    std::vector<Mat4> copies;
    for (const Value& place : value.AsList()) {
        const Vec4 numbers = place.AsList().size() == 4 ? place.As<Vec4>() : Vec4(place.As<Vec3>(), 0);
        copies.push_back(Move(numbers) * Turn({0, numbers.w, 0}));
    }
    return copies;
}

} // namespace

Placement::Placement(Fields& part) {
    const Mat4 axis = ReadFacing(part, "axis", {{"x", {0, 0, -90}}, {"y", {}}, {"z", {90, 0, 0}}});
    const Mat4 face = ReadFacing(part, "face",
                                 {{"-z", {}},
                                  {"+z", {0, 180, 0}},
                                  {"-x", {0, 90, 0}},
                                  {"+x", {0, 270, 0}},
                                  {"+y", {90, 0, 0}},
                                  {"-y", {270, 0, 0}}});
    const Vec3 scale = FieldOr(part, "scale", Vec3(1));
    _enlargement = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z), 1e-6f});
    // Applied from right to left: `axis`, then `face`, then `scale` and `rot`.
    _pose = PoseMatrix(Vec3(), FieldOr(part, "rot", Quat()), scale) * face * axis;

    // Later keys repeat the outcome of earlier ones: a ring of 6 with a repeat of 3 makes three
    // rings, 18 copies. MostCopies limits each key by itself, not the product.
    if (const auto scatter = part.Take("scatter")) Multiply(Scatter(*scatter));
    if (const auto ring = part.Take("ring")) Multiply(Ring(*ring));
    if (const auto grid = part.Take("grid")) Multiply(Grid(*grid));
    if (const auto repeat = part.Take("repeat")) Multiply(Repeat(*repeat));
    const auto on = part.Take("on");
    _rests = on.has_value();
    // `at` is read only if there is no `on`.
    Multiply({Move(on ? on->As<Vec3>() : FieldOr(part, "at", Vec3()))});
    if (const auto places = part.Take("places")) Multiply(Places(*places));
    if (const auto mirror = part.Take("mirror")) {
        for (const char letter : mirror->AsString()) {
            if (letter < 'x' || letter > 'z') mirror->Fail("expected axes such as \"xz\"");
            // A matrix that flips one axis. Each letter doubles the copies, so "xz" makes four of
            // one.
            Mat4 image(1);
            image[letter - 'x'][letter - 'x'] = -1;
            Multiply({Mat4(1), image});
        }
    }
}

// Copies made by the first matrix come first, in their old order, which matters because ReadPart
// hands out colours by index. An empty list of matrices leaves no copies, so the part does not
// appear.
void Placement::Multiply(const std::vector<Mat4>& matrices) {
    std::vector<Mat4> product;
    for (const Mat4& matrix : matrices) {
        for (const Mat4& copy : _copies) product.push_back(matrix * copy);
    }
    _copies = std::move(product);
}

// A resting part is shifted until its lowest point is at height 0: a sphere of radius 0.5 rises by
// 0.5. This has to follow the pose, which decides what is lowest.
MeshDraft Placement::Posed(const MeshDraft& draft) const {
    MeshDraft posed = draft.Transformed(_pose);
    return _rests ? posed.Transformed(Move({0, -posed.Extent().Min().y, 0})) : posed;
}

} // namespace Engine
