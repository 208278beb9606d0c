#pragma once

#include "core/Types.h"

/// Relays a tap on a world object: bind its pointer trigger's click to "ClickTrigger.Click".
class ClickTrigger : public Component {
public:
    Event<> OnClick;

    void Describe(Fields& fields) override;

    void Click() { OnClick(); }
    SceneObject* Transform() const { return Object(); }
};
