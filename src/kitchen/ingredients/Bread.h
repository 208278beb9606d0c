#pragma once

#include "kitchen/ingredients/Ingredient.h"

namespace Engine {
class Animator;
}

/// A bun. A burger takes two: it shows the lower half of the first and the upper half of the second.
class Bread : public Ingredient {
public:
    void Describe(Fields& fields) override;
    void Init() override;

    /// Shows one half alone; the bounds become that half's.
    void EnableBread(bool isUpper);
    void ResetBreads();
    void AnimateAppear();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<SceneObject> _upperBread;
    Ref<SceneObject> _lowerBread;
    /// Where the halves sit in the whole bun, and where each sits alone.
    Vec3 _upperBreadInitPos;
    Vec3 _lowerBreadInitPos;
    Vec3 _upperBreadTargetPos;
    Vec3 _lowerBreadTargetPos;
    std::vector<Ref<Engine::Animator>> _animators;
};
