/*
 * Answers questions about layers and tags from the name lists in settings/layers. A layer's number
 * is its position in its list, so reordering the file renumbers the layers and changes every mask
 * built from their names.
 */
#include "engine/scene/Layers.h"

#include "engine/assets/Fields.h"
#include "engine/base/Error.h"

namespace Engine {
namespace {

struct LayerNames {
    std::vector<std::string> layers;
    std::vector<std::string> tags;

    LayerNames() {
        Value file = Resources::Data("settings/layers");
        Read(file, *this);
        // With at most 31 layers the highest index is 30, so shifting `1u` by an index stays
        // within the 32 bits of a mask.
        if (layers.size() > Layers::MaxCount) file.Fail("too many layers");
    }

    void Describe(Fields& fields) {
        fields("layers", layers);
        fields("tags", tags);
    }
};

} // namespace

int Layers::Index(std::string_view name) {
    const auto& layers = Static<LayerNames>().layers;
    auto found = std::ranges::find(layers, name);
    if (found == layers.end()) throw Error("settings/layers.json: there is no layer '" + std::string(name) + "'");
    return static_cast<int>(found - layers.begin());
}
int Layers::Count() {
    return static_cast<int>(Static<LayerNames>().layers.size());
}
bool Layers::IsLayer(std::string_view name) {
    return std::ranges::count(Static<LayerNames>().layers, name) > 0;
}
bool Layers::IsTag(std::string_view name) {
    return std::ranges::count(Static<LayerNames>().tags, name) > 0;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // Names at indices 0 and 3 give 1 | 8 = 9, and a repeated name changes nothing.
    for (std::string_view name : names) mask.bits |= 1u << Layers::Index(name);
    return mask;
}

} // namespace Engine
