#pragma once

#include "core/Types.h"

namespace Engine {
class Button;
class Toggle;
} // namespace Engine

namespace Statics {

/// Base of a window. Its view binds each button and toggle to these, with the control itself as the argument.
class UIBase : public Component {
public:
    virtual void OnButtonEvent(Engine::Button*) {}
    virtual void OnToggleEvent(Engine::Toggle*) {}

    void Describe(Fields& fields) override;
};

} // namespace Statics
