/*
 * Reads gravity and the table of layers that meet, and makes that table symmetric.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/assets/Fields.h"

namespace Engine {

void PhysicsSettings::Describe(Fields& fields) {
    fields("gravity", gravity);
    const auto table = fields.Take("meets");
    if (!table) return;
    for (const auto& [name, others] : table->AsObject()) {
        if (!Layers::IsLayer(name)) others.Fail("there is no such layer");
        const int layer = Layers::Index(name);
        const auto mask = others.As<LayerMask>();
        // Added to the bits that earlier rows mirrored here. If layer 2 lists layer 5, row 2 gets
        // bit 5 and row 5 gets bit 2.
        meets[layer].bits |= mask.bits;
        for (int other = 0; other < Layers::Count(); ++other)
            if (mask.Contains(other)) meets[other].bits |= 1u << layer;
    }
}

} // namespace Engine
