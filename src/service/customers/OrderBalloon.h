#pragma once

#include "core/Types.h"

namespace Engine {
class Label;
class WorldSprite;
} // namespace Engine
class Order;

/// A customer's speech balloon: dots while he thinks, then the icons of what he wants.
class OrderBalloon : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayOrdering();
    void Order(const ::Order& order);
    void Close();

protected:
    void OnEnable() override { StartOrderingRoutine(); }
    void OnDisable() override { _updateRoutine.Stop(); }

private:
    void StartOrderingRoutine();
    Routine UpdateTextRoutine(Action<> completion);

    std::vector<Ref<Engine::WorldSprite>> _renderers;
    std::vector<Ref<SceneObject>> _rendererTransforms;
    Ref<Engine::Label> _orderingText;
    RoutineHandle _updateRoutine;
    std::string _stringBuilder;
    float ORDERING_TIME = 2;
    /// Each icon's local x: a row for one icon, one for two and one for three.
    std::array<std::array<float, 3>, 3> _sortPositions{{{0, 0, 0}, {-0.05f, 0.178f, 0}, {0, 0.25f, -0.25f}}};
};
