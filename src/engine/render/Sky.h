#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/Roster.h"
#include "engine/scene/Component.h"

namespace Engine {

struct Mesh;

/// The backdrop, and the soft light out of doors. The `_Exposure` of its material picks every colour from its
/// gradient, and `_Rotation` turns the clouds by degrees.
class Sky : public Component {
public:
    Sky() { _roster.Join(this); }

    /// The scene's sky, even before its hooks have run; null if it has none.
    static Sky* Current() { return Roster<Sky>::Newest(); }

    /// Its own copy: changing it touches no asset.
    Engine::Material& Material() { return _material; }
    Color Now(const Gradient& gradient) const { return gradient.Evaluate(_material.GetFloat("_Exposure")); }

    Gradient zenith;
    Gradient horizon;
    Gradient cloudColor;
    /// What falls on surfaces that face up, and down.
    Gradient lightFromAbove;
    Gradient lightFromBelow;
    const Mesh* clouds = nullptr;

    void Describe(Fields& fields) override;

private:
    Engine::Material _material{{"_Exposure", Vec4(1)}, {"_Rotation", Vec4(0)}};
    Roster<Sky> _roster;
};

} // namespace Engine
