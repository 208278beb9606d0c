#pragma once

#include "core/Types.h"

namespace Engine {
class Animator;
class NavAgent;
} // namespace Engine

/// Keeps a walker's steps in time with the ground he covers, so that his feet do not slide when he slows down. It sets
/// "Pace", his speed as a share of the full one, on the animator beside it.
class Footwork : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void Update() override;

private:
    Ref<Engine::NavAgent> _agent;
    Ref<Engine::Animator> _animator;
};
