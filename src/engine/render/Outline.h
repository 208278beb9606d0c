#pragma once

#include "engine/math/Color.h"
#include "engine/render/Drawn.h"

namespace Engine {

class WorldModel;

/// While switched on, rims the joint silhouette of its renderers.
class Outline : public Drawn<Outline> {
public:
    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }
    /// In pixels of a screen 720 high.
    float Width() const { return _width; }

    /// Takes every world model now under the object, hidden ones too; creation does this once. Those that are
    /// moved out from under it later are passed over, and those that come later (its contents) are not rimmed.
    void CollectRenderers();
    const std::vector<Ref<WorldModel>>& Renderers() const { return _renderers; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override { CollectRenderers(); }

private:
    Engine::Color _color = Engine::Color::Green();
    float _width = 5.5f;
    std::vector<Ref<WorldModel>> _renderers;
};

} // namespace Engine
