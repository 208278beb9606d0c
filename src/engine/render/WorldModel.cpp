/*
 * Points at a mesh from Models and never frees it; without one the bounds are empty defaults.
 */
#include "engine/render/WorldModel.h"

#include "engine/assets/Fields.h"
#include "engine/render/model/Models.h"

namespace Engine {

void WorldModel::SetModel(std::string_view name) {
    _mesh = &Models::Load(name);
}

Bounds WorldModel::LocalBounds() const {
    return _mesh ? _mesh->bounds : Bounds();
}

void WorldModel::Describe(Fields& fields) {
    // The swaps are read first because loading the model needs them.
    Models::Swaps swaps;
    swaps.Describe(fields);
    if (auto model = fields.Take("model")) _mesh = &Models::Load(*model, swaps);
    fields("material", _material);
    // Comes after the material, to have the last word.
    if (auto color = fields.Take("color")) _material.SetColor("_BaseColor", color->As<Color>());
}

} // namespace Engine
