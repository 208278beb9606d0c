/*
 * Each update gives the animator the agent's actual speed divided by its full speed: 1.5 of 3
 * gives 0.5. A full speed of zero is skipped, as it cannot be divided by.
 */
#include "service/customers/Footwork.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/nav/NavAgent.h"

void Footwork::Describe(Fields& fields) {
    fields.Required("_agent", _agent);
}

void Footwork::OnCreate() {
    _animator = Get<Engine::Animator>();
}

void Footwork::Update() {
    constexpr int Pace = Engine::HashName("Pace");
    if (_animator && _agent->Speed() > 0) _animator->SetFloat(Pace, glm::length(_agent->Velocity()) / _agent->Speed());
}
