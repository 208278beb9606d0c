#pragma once

#include "tutorial/GuideArrow.h"
#include "tutorial/counting/CountingTutorial.h"

/// Counts boxes taken. The box that is there, and those delivered meanwhile, get guide arrows.
class TakeBoxTutorial : public CountingTutorial<IngredientType> {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void CleanUp() override;

    BoxType _boxType = BoxType::None;
    GuideArrow _targetObject;
};
