#pragma once

#include "core/ui/UIBase.h"

/// Shows and hides the developer panel.
class CheatUI : public Statics::UIBase {
public:
    void OnButtonEvent(Engine::Button* button) override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override { _cheatObjects->SetActive(false); }

    Ref<Engine::Button> _cheatButton;
    Ref<SceneObject> _cheatObjects;
    /// The presses so far.
    int _index = 0;
};
