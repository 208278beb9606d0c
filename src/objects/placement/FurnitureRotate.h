#pragma once

#include "core/Types.h"

class Furniture;

/// The rotate button of a carried piece. An area turns the piece its own way again.
class FurnitureRotate : public Component {
public:
    void Describe(Fields& fields) override;

    void EnableRotateButton();
    void Rotate();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _rotateAmount = 90;
    Ref<Furniture> _furniture;
};
