/*
 * Fills the sky from data; the cloud mesh is only pointed to, so it must outlive the sky.
 */
#include "engine/render/Sky.h"

#include "engine/assets/Fields.h"
#include "engine/render/model/Models.h"

namespace Engine {

void Sky::Describe(Fields& fields) {
    fields("material", _material);
    fields("zenith", zenith);
    fields("horizon", horizon);
    fields("cloudColor", cloudColor);
    fields("lightFromAbove", lightFromAbove);
    fields("lightFromBelow", lightFromBelow);
    if (auto model = fields.Take("clouds")) clouds = &Models::Load(*model, {});
}

} // namespace Engine
