#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Roster.h"

namespace Engine {

struct Mesh;

/// Draws a model (docs/models.md). Its material is its own: `_BaseColor` multiplies the model's colours or, with an
/// alpha below 1, makes it a ghost in that colour alone; `_EmissionColor` is added; `_OutlineColor` rims it,
/// `_OutlineWidth` pixels wide.
class WorldModel : public Renderer {
public:
    /// Null for none.
    const Engine::Mesh* Mesh() const { return _mesh; }
    void SetMesh(const Engine::Mesh* mesh) { _mesh = mesh; }
    /// By name, such as "food/b-burger".
    void SetModel(std::string_view name);

    Engine::Material& Material() { return _material; }
    const Engine::Material& Material() const { return _material; }

    Bounds LocalBounds() const override;

    /// "model", "swap", "words", "material", and "color" as short for the material's `_BaseColor`.
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { _roster.Join(this); }
    void OnDisable() override { _roster.Leave(); }

private:
    const Engine::Mesh* _mesh = nullptr;
    Engine::Material _material{{"_BaseColor", Vec4(1)},
                               {"_EmissionColor", Vec4(0, 0, 0, 1)},
                               {"_OutlineColor", Vec4(1)},
                               {"_OutlineWidth", Vec4(0)}};
    Roster<WorldModel> _roster;
};

} // namespace Engine
