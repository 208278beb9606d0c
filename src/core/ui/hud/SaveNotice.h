#pragma once

#include "core/Types.h"

namespace Engine {
class Label;
}

/// Tells the player when the saved game was damaged or cannot be written. It stays longer than a toast, and no
/// toast replaces it.
class SaveNotice : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Show(const std::string& message);
    Routine HideLater();

    Ref<SceneObject> _panel;
    Ref<Engine::Label> _label;
    float _duration = 15;
};
