/*
 * Builds a MeshDraft from a model's data by walking its parts recursively. ReadIncluded enters a
 * model, ReadParts runs through its list, and ReadPart settles style and placement, then lays out
 * the copies that ReadCopy builds from a shape or, through ReadComposite, from a group, another
 * model or a shadow. Style goes down by value, so what a part sets reaches its children but not
 * its siblings. It holds plain pointers to swaps and models in the calling frames and must not
 * outlive them.
 */
#include "engine/render/model/ModelReader.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Fields.h"
#include "engine/base/Text.h"
#include "engine/render/Scramble.h"
#include "engine/render/model/Placement.h"
#include "engine/render/model/ShapeReader.h"

namespace Engine {
namespace {

// Counts the groups and models entered: ReadModel starts at 0, depth 32 still passes and 33 fails.
// Without it a model that includes itself would recurse until the stack ran out.
constexpr size_t DeepestNesting = 32;

/// What a part inherits from the groups and models round it.
struct Style {
    // Null until ReadIncluded enters the first model; afterwards it supplies the file name for
    // references that begin with '#'.
    const ModelSource* model = nullptr;
    /// The outermost first.
    std::vector<const Models::Swaps*> swaps;
    /// The files that are being read, the outermost first.
    std::vector<Value> files;
    /// In the part's own units.
    float tolerance = 0;
    // Kept as written, because a name can be resolved only with the swaps and files round the part
    // at hand. An empty list paints white.
    std::vector<Value> colors;
    float glow = 0;
    float opacity = 1;
    float shine = 0;
    std::optional<float> smooth;
    float shade = 0.1f;

    void Describe(Fields& part) {
        if (const auto color = part.Take("color")) colors = color->AsOneOrMany();
        if (const auto given = part.Take("glow")) glow = given->IsBool() ? given->AsBool() : Clamp01(given->AsFloat());
        part("glass", opacity);
        part("shine", shine);
        part("smooth", smooth);
        part("shade", shade);
    }

    /// Each swap from the innermost out may replace the name; a colour of the file's own stands only if none does.
    Vec3 ColorOf(const Value& value) const {
        // Factors multiply along the chain: "wood*0.5", swapped to "red*0.8", ends as red at 0.4.
        float brightness = 1;
        const auto strip = [&](std::string_view text) {
            const size_t star = text.find('*');
            const auto factor = star == text.npos ? 1.0f : ParseFloat(text.substr(star + 1));
            if (!factor) value.Fail("there is no colour '" + std::string(text) + "'");
            brightness *= *factor;
            return text.substr(0, star);
        };
        std::string_view name = strip(value.AsString());
        // Each table is visited once, so two tables that swap names back and forth cannot loop.
        for (auto table = swaps.rbegin(); table != swaps.rend(); ++table) {
            if (auto found = (*table)->colors.find(name); found != (*table)->colors.end()) name = strip(found->second);
        }
        for (auto file = files.rbegin(); file != files.rend(); ++file) {
            if (file->Has("colors") && (*file)["colors"].Has(name)) name = strip((*file)["colors"][name].AsString());
        }
        const Json resolved = name;
        return Vec3(Value(resolved, value.Origin()).As<Color>().ToVec4()) * brightness;
    }

    std::string_view Word(std::string_view text) const {
        for (auto table = swaps.rbegin(); table != swaps.rend(); ++table) {
            if (auto found = (*table)->words.find(text); found != (*table)->words.end()) text = found->second;
        }
        return text;
    }
};

/// Bends the points of a shape or the vertices of a group.
class Deformation {
public:
    explicit Deformation(Fields& part) {
        part("taper", _taper);
        part("rough", _rough);
    }

    template <class Item, class Position>
    void Apply(std::vector<Item>& items, Position positionOf) const {
        if (items.empty() || (_taper == Vec2(1) && _rough == 0)) return;
        // Starts from the first point, since a box at the origin would draw the origin into the
        // extent.
        Bounds extent{std::invoke(positionOf, items.front()), {}};
        for (Item& item : items) extent.Enclose({std::invoke(positionOf, item), {}});
        for (Item& item : items) {
            Vec3& point = std::invoke(positionOf, item);
            // Chance that follows from the place keeps corners together that were together.
            const glm::ivec3 cell = glm::floor(point * 2000.0f + 0.37f);
            // Negative cells wrap to large unsigned numbers, and the products below may overflow
            // without undefined behaviour. Cells are 1/2000 of a unit wide, and the 0.37 keeps
            // round coordinates off their borders: 0.5 gives 1000.37 and stays in cell 1000
            // despite a small rounding error.
            const glm::uvec3 bits(cell);
            // The bottom keeps its width and the top takes `_taper`: with 0.5, a point halfway up
            // is scaled by 0.75.
            const Vec2 scale = Lerp(Vec2(1), _taper, InverseLerp(extent.Min().y, extent.Max().y, point.y));
            point = extent.center + (point - extent.center) * Vec3(scale.x, 1, scale.y);
            point += Scramble(bits.x * 7919 + bits.y * 104729 + bits.z * 1299709).InCube() * _rough;
        }
    }

private:
    Vec2 _taper{1};
    float _rough = 0;
};

MeshDraft Paint(const PartShape& shape, const Style& style) {
    std::vector<Vec3> colors;
    for (const Value& color : style.colors) colors.push_back(style.ColorOf(color));
    if (colors.empty()) colors.emplace_back(1);
    // Without tiles, paint 0 is the part's own colour and paint n the nth profile colour, so the
    // part may contribute just one.
    if (shape.tileColumns == 0) colors.resize(1);
    for (const Value& color : shape.profileColors) colors.push_back(style.ColorOf(color));

    Surface::Triangles triangles = shape.surface.Triangulate(style.smooth.value_or(shape.surface.defaultSmoothAngle));
    MeshDraft draft{.indices = std::move(triangles.indices)};
    draft.vertices.reserve(triangles.corners.size());
    for (const auto& [position, normal, paint] : triangles.corners) {
        // Column plus row shifts the colours by one from row to row: with 3 columns, tile 4 is in
        // column 1 of row 1 and gets index 2. Two colours make a checkerboard.
        const int index = shape.tileColumns > 0 ? paint % shape.tileColumns + paint / shape.tileColumns : paint;
        const Vec3 color = colors[index % colors.size()] * (1 + Scramble(paint).Signed() * shape.tileVariation);
        // One float carries both effects: below zero it is glow, otherwise shine from 0 to 1. Glow
        // wins if both are set.
        draft.vertices.push_back(
            {position, normal, Vec4(color, style.opacity), style.glow > 0 ? -style.glow : Clamp01(style.shine)});
    }
    return draft;
}

/// Darkens the outermost vertices of a flat shape, where a floor meets its walls.
void ShadeRim(MeshDraft& draft, float amount) {
    const Bounds extent = draft.Extent();
    for (MeshDraft::Vertex& vertex : draft.vertices) {
        // Looks at x and y alone, the plane in which a flat shape is built, so it has to run
        // before the pose turns the shape.
        const Vec2 toEdge = extent.Extents() - glm::abs(vertex.position - extent.center);
        if (std::min(toEdge.x, toEdge.y) < 1e-3f) vertex.color *= Vec4(Vec3(1 - amount), 1);
    }
}

// With a shade of 0.1 the lowest vertices keep 0.9 of their colour, the middle ones 0.95 and the
// highest all of it. A given `top` is blended in first, by the same height.
void ShadeByHeight(MeshDraft& draft, float shade, std::optional<Vec3> top) {
    const Bounds extent = draft.Extent();
    if (extent.size.y < 1e-3f) return;
    for (MeshDraft::Vertex& vertex : draft.vertices) {
        const float height = InverseLerp(extent.Min().y, extent.Max().y, vertex.position.y);
        const Vec3 color = top ? Lerp(Vec3(vertex.color), *top, height) : Vec3(vertex.color);
        vertex.color = Vec4(color * (1 - shade * (1 - height)), vertex.color.a);
    }
}

void BakeLights(MeshDraft& draft, const Value& lights) {
    for (const auto& [x, y, z, radius, strength] : lights.As<std::vector<std::array<float, 5>>>()) {
        for (MeshDraft::Vertex& vertex : draft.vertices) {
            const float nearness = 1 - glm::smoothstep(0.0f, radius, glm::distance(vertex.position, Vec3(x, y, z)));
            vertex.color *= Vec4(Vec3(1 + strength * nearness), 1);
        }
    }
}

MeshDraft ReadShadow(const Value& value, Fields& part) {
    const Vec2 size = value.As<Vec2>();
    const float strength = FieldOr(part, "strength", 0.35f);
    // By default the soft border stays under half the shorter side: a patch 0.4 wide gets 0.18,
    // one 2 wide gets 0.3.
    const float soft = FieldOr(part, "soft", std::min(0.3f, 0.45f * std::min(size.x, size.y)));
    return {.shadows = {{Vec3(), {size.x / 2, 0, 0}, {0, 0, size.y / 2}, strength, soft}}};
}

MeshDraft ReadPart(const Value& value, Style style, size_t depth);

MeshDraft ReadParts(const Value& parts, const Style& style, size_t depth) {
    if (depth > DeepestNesting) parts.Fail("the model includes itself");
    if (!parts.IsList()) return ReadPart(parts, style, depth + 1);
    MeshDraft draft;
    for (const Value& part : parts.AsList()) draft.Append(ReadPart(part, style, depth + 1));
    return draft;
}

MeshDraft ReadIncluded(const ModelSource& model, const Models::Swaps& swaps, Style style, size_t depth) {
    if (model.file.IsObject()) {
        Fields file(model.file);
        // These keys belong to the file as a whole and are read elsewhere, so they are set aside
        // before Finish.
        for (const char* key : {"parts", "models", "colors", "picture"}) file.Take(key);
        file.Finish();
    }
    // An inner model of the same file shares its colours, so the file is added only when the file
    // name changes.
    if (!style.model || style.model->fileName != model.fileName) style.files.push_back(model.file);
    style.model = &model;
    style.swaps.push_back(&swaps);
    return ReadParts(model.parts, style, depth);
}

/// A part that is a group, another model or a shadow.
MeshDraft ReadComposite(const Value& value, Fields& part, const Style& style, size_t depth) {
    if (const auto shadow = part.Take("shadow")) return ReadShadow(*shadow, part);
    Models::Swaps swaps;
    swaps.Describe(part);
    if (const auto parts = part.Take("parts")) {
        Style swapped = style;
        swapped.swaps.push_back(&swaps);
        return ReadParts(*parts, swapped, depth);
    }
    const auto name = part.Take("model");
    if (!name) value.Fail("the part has no shape");
    // Inside the file "cart", "#wheel" means "cart#wheel".
    const auto model = FindModel((name->AsString().starts_with('#') ? style.model->fileName : "") + name->AsString());
    if (!model) name->Fail("there is no model '" + name->AsString() + "'");
    return ReadIncluded(*model, swaps, style, depth);
}

/// One copy of a part, posed, from the keys that are left once its style and its placement are taken.
MeshDraft ReadCopy(const Value& value, Fields part, const Style& style, const Placement& placement, size_t depth) {
    const Deformation deformation(part);
    const auto top = part.Take("top");
    auto shape = ReadShape(part, style.tolerance,
                           value.Has("text") ? std::optional(style.Word(value["text"].AsString())) : std::nullopt);
    MeshDraft draft;
    if (shape) {
        // Bent before Paint triangulates, so the triangles are made from the bent points. A
        // composite already has its vertices and is bent as one piece.
        deformation.Apply(shape->surface.Points(), std::identity());
        draft = Paint(*shape, style);
        if (const auto rim = part.Take("rim")) ShadeRim(draft, rim->AsFloat());
    } else {
        draft = ReadComposite(value, part, style, depth);
        deformation.Apply(draft.vertices, &MeshDraft::Vertex::position);
    }
    part.Finish();
    // Measured before posing, in the part's own units like the tolerance, and after Finish, so
    // that a small part has its keys handled like any other. A tolerance of 0 drops nothing.
    if (shape && glm::length(draft.Extent().size) < 2.5f * style.tolerance) return {};
    draft = placement.Posed(draft);
    // Shapes inside a group were shaded on their own, so a group, like text, gets a shade of 0 and
    // changes here only for a `top`. Runs after posing, because height means the height of the
    // turned part.
    const bool shaded = shape && !value.Has("text");
    if (shaded || top)
        ShadeByHeight(draft, shaded ? style.shade : 0, top ? std::optional(style.ColorOf(*top)) : std::nullopt);
    return draft;
}

MeshDraft ReadPart(const Value& value, Style style, size_t depth) {
    Fields part(value);
    style.Describe(part);
    const Placement placement(part);
    // A part enlarged twofold has to be built twice as finely: 0.012 outside becomes 0.006 inside.
    // Children inherit the result, so nested scales add up.
    style.tolerance /= placement.Enlargement();
    const auto lights = part.Take("lights");

    // Tiles use a whole list of colours themselves; otherwise the copies take one each.
    const std::vector<Value> colors = style.colors;
    const bool takeTurns = colors.size() > 1 && placement.Copies().size() > 1 && !value.Has("tiles");
    std::vector<MeshDraft> variants;
    for (size_t i = 0; i < (takeTurns ? colors.size() : 1); ++i) {
        if (takeTurns) style.colors = {colors[i]};
        variants.push_back(ReadCopy(value, part, style, placement, depth));
    }
    // Copies go round the variants: five copies in two colours use 0, 1, 0, 1, 0. Lights come
    // last, so that copies of one variant differ by where they stand.
    MeshDraft draft;
    for (size_t i = 0; i < placement.Copies().size(); ++i)
        draft.Append(variants[i % variants.size()], placement.Copies()[i]);
    if (lights) BakeLights(draft, *lights);
    return draft;
}

} // namespace

// Without a '#' the name means the whole file if that is a list, otherwise its "parts". The result
// is empty if the file, the inner model or the "parts" are absent; the parts themselves are not
// examined here.
std::optional<ModelSource> FindModel(std::string_view name) {
    const size_t hash = name.find('#');
    const std::string fileName(name.substr(0, hash)), path = std::string(ModelFolder) + fileName;
    if (!Resources::HasData(path)) return std::nullopt;
    const Value file = Resources::Data(path);
    if (hash != name.npos) {
        const std::string_view inner = name.substr(hash + 1);
        if (!file.Has("models") || !file["models"].Has(inner)) return std::nullopt;
        return ModelSource{fileName, file, file["models"][inner]};
    }
    if (file.IsList()) return ModelSource{fileName, file, file};
    if (!file.Has("parts")) return std::nullopt;
    return ModelSource{fileName, file, file["parts"]};
}

MeshDraft ReadModel(const ModelSource& model, const Models::Swaps& swaps, float tolerance) {
    return ReadIncluded(model, swaps, {.tolerance = tolerance}, 0);
}

} // namespace Engine
