/*
 * Reads the rim's look from data and gathers the models to rim; collecting again replaces the
 * earlier list.
 */
#include "engine/render/Outline.h"

#include "engine/assets/Fields.h"
#include "engine/render/WorldModel.h"

namespace Engine {

void Outline::CollectRenderers() {
    const auto found = Object()->GetAllInChildren<WorldModel>(true);
    _renderers.assign(found.begin(), found.end());
}

void Outline::Describe(Fields& fields) {
    fields("color", _color);
    fields("width", _width);
}

} // namespace Engine
