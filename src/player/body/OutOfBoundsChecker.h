#pragma once

#include "core/game/Singleton.h"

/// The playable volume, a trigger. Whatever leaves it is put back at a safe spot.
class OutOfBoundsChecker : public Singleton<OutOfBoundsChecker> {
public:
    void Describe(Fields& fields) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void ResetPosition(SceneObject* target);

private:
    Vec3 _resetPosition;
    Vec3 _resetEulerAngles;
};
