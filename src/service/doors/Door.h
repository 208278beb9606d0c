#pragma once

#include "core/Types.h"

namespace Engine {
class Animator;
}

/// A door that opens while the player is near and blocks the way while it is shut. It looks twice a second.
class Door : public Component {
public:
    bool open = false;

    void OpenAndClose();
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void Update() override { OpenAndClose(); }
    /// Deactivation ends the running step.
    void OnDisable() override { isProcessing = false; }

private:
    Routine opening();
    Routine closing();

    Ref<Engine::Animator> openandclose;
    Ref<SceneObject> Player;
    Ref<Engine::Collider> _collider;
    float openingDistance = 1.5f;
    bool isProcessing = false;
};
