#pragma once

#include "core/game/BaseBehaviour.h"

/// Holds chosen world angles of its object, which keeps a carried tray level.
class ConstraintRotation : public BaseBehaviour {
public:
    void Describe(Fields& fields) override;

    void SetAxises(bool x, bool y, bool z);

protected:
    void Init() override { isLateUpdate = true; }
    void LateUpdateHandler() override;

private:
    bool _constraintXAxis = false, _constraintYAxis = false, _constraintZAxis = false;
    float _xRotation = 0, _yRotation = 0, _zRotation = 0;
};
