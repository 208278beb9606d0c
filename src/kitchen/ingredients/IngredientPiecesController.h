#pragma once

#include "player/interaction/TargetTransform.h"

class Ingredient;

/// One set of poses for the parts of the ingredient beside it.
class IngredientPiecesController : public Component {
public:
    void Describe(Fields& fields) override;

    /// Every part goes back to its pose in the ingredient's own model.
    void InitTransforms();
    const std::vector<TargetTransform>& TargetTransforms() const { return _targetTransforms; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<TargetTransform> _targetTransforms;
    Ref<Ingredient> _ingredient;
};
