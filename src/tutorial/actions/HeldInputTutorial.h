#pragma once

#include "tutorial/TutorialBase.h"

class FPSCameraController;
class PlayerMove;

/// Shows a hint until the player has kept up some input for a while without a break.
class HeldInputTutorial : public TutorialBase {
public:
    void Init() override { isLateUpdate = true; }
    void ActivateTutorial() override;
    void LateUpdateHandler() override;
    void Describe(Fields& fields) override;

protected:
    explicit HeldInputTutorial(float detectingTime) : _detectingTime(detectingTime) {}

    virtual float InputAmount() const = 0;
    void CleanUp() override;

private:
    Ref<SceneObject> _tutorialUI;
    float _detectingTime;
    float _timer = 0;
};

/// Walking by the joystick.
class MoveTutorial : public HeldInputTutorial {
public:
    MoveTutorial() : HeldInputTutorial(5) {}

    void Init() override;

private:
    float InputAmount() const override;

    Ref<PlayerMove> _playerMove;
};

/// Looking round by dragging.
class LookAroundTutorial : public HeldInputTutorial {
public:
    LookAroundTutorial() : HeldInputTutorial(0) {}

    void Init() override;

private:
    float InputAmount() const override;

    Ref<FPSCameraController> _fPSCameraController;
};
