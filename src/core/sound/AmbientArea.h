#pragma once

#include "core/Types.h"

/// The trigger volume in which the crowd is heard. Walking out of it fades the crowd; walking back in does not
/// restart it, the next customer through the door does.
class AmbientArea : public Component {
public:
    /// The player's bodies inside.
    static int& ambientCount();

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};
