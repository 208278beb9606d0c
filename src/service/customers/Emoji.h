#pragma once

#include "core/Types.h"

namespace Engine {
class ParticleEmitter;
}

/// A burst of feeling over a customer's head, for animation events to play.
class Emoji : public Component {
public:
    void Describe(Fields& fields) override;

    void Success();
    void Fail();

private:
    Ref<Engine::ParticleEmitter> _happy, _angry;
};
