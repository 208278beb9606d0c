#pragma once

#include "engine/ui/Control.h"

namespace Engine {

/// Raises `OnClick` when a finger goes down and lifts on it.
class Button : public Control, public ClickHandler {
public:
    Event<> OnClick;

    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;
};

} // namespace Engine
