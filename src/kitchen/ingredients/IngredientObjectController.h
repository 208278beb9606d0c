#pragma once

#include "core/Types.h"
#include "kitchen/ingredients/ChangeTiming.h"

class Ingredient;

/// Swaps a model of the ingredient beside it for another at one moment: cheese melts when it is stacked.
class IngredientObjectController : public Component {
public:
    void Describe(Fields& fields) override;

    void ActiveInside(bool isActive);
    void Activate() { ActiveInside(true); }
    void Deactivate() { ActiveInside(false); }
    ChangeTiming Timing() const { return _changeTiming; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The ingredient's events that bring the look and that undo it; none for the timing None.
    std::pair<Event<>*, Event<>*> Moments() const;

    ChangeTiming _changeTiming = ChangeTiming::None;
    Ref<SceneObject> _normalObject;
    Ref<SceneObject> _insideObject;
    Ref<Ingredient> _ingredient;
};
