#pragma once

#include "engine/anim/StateBehaviour.h"

/// The behaviours on the states of a cashier's animator graph.
namespace Game::FSM::CasherState {

class Idle : public Engine::StateBehaviour {
public:
    void OnEnter(Engine::Animator& animator, const Engine::StateInfo&, int) override;
};

/// Completes the front customer's order after two seconds.
class HandleOrder : public Engine::StateBehaviour {
public:
    void OnEnter(Engine::Animator& animator, const Engine::StateInfo&, int) override;
    void OnUpdate(Engine::Animator& animator, const Engine::StateInfo&, int) override;
    void OnExit(Engine::Animator& animator, const Engine::StateInfo&, int) override;

private:
    static constexpr float HANDLE_TIME = 2;

    float _time = 0;
    bool _isOnce = false;
};

} // namespace Game::FSM::CasherState
