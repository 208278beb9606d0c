#pragma once

#include "core/Types.h"
#include "engine/anim/StateBehaviour.h"
#include "service/customers/CustomerEnums.h"

class Customer;

/// The behaviours on the states of a customer's animator graph.
namespace Game::FSM::CustomerState {

/// Finds the customer and tells him which state he is in; the subclasses fill in the three steps.
class BaseState : public Engine::StateBehaviour {
public:
    void OnEnter(Engine::Animator& animator, const Engine::StateInfo&, int) final;
    void OnUpdate(Engine::Animator&, const Engine::StateInfo&, int) final { Update(*_customer); }
    void OnExit(Engine::Animator&, const Engine::StateInfo&, int) final;

protected:
    /// `reset` clears the trigger that led here, when the state is left.
    BaseState(ECustomerStateType stateType, void (Customer::*reset)()) : _stateType(stateType), _reset(reset) {}

    virtual void Enter(Customer&) {}
    virtual void Update(Customer&) {}
    virtual void Exit(Customer&) {}

    /// True the first time that it is asked with `condition` true in this visit of the state.
    bool Once(bool condition);
    /// Counts this frame; true once, in the first frame that begins with `seconds` already spent in the state.
    bool OnceAfter(float seconds);

    bool _isOnce = false;

private:
    Ref<Customer> _customer;
    ECustomerStateType _stateType;
    void (Customer::*_reset)();
    float _time = 0;
};

struct Idle : BaseState {
    Idle();
    void Enter(Customer& customer) override;
};

/// Carries out the customer's walk order, and on arrival sets the trigger that its destination names.
class Move : public BaseState {
public:
    Move();
    void Enter(Customer& customer) override { SetTarget(customer); }
    void Update(Customer& customer) override;
    void Exit(Customer& customer) override;

private:
    void SetTarget(const Customer& customer);
    bool HasNewWalkOrder(const Customer& customer) const;
    void Arrive(Customer& customer) const;

    Vec3 _targetPosition;
    EDestinationType _destinationType = EDestinationType::Home;
    int _walkOrder = 0;
};

struct WaitInQueue : BaseState {
    WaitInQueue();
};

struct WaitForFood : BaseState {
    WaitForFood();
};

struct Ordering : BaseState {
    static constexpr float ORDERING_TIME = 2;

    Ordering();
    void Enter(Customer& customer) override;
    void Update(Customer& customer) override;
};

struct Order : BaseState {
    Order();
    void Enter(Customer& customer) override;
};

struct Leave : BaseState {
    Leave();
    void Enter(Customer& customer) override;
};

struct PickUp : BaseState {
    PickUp();
    void Enter(Customer& customer) override;
    void Update(Customer& customer) override;
};

struct Sit : BaseState {
    Sit();
    void Enter(Customer& customer) override;
};

struct Eat : BaseState {
    static constexpr float EAT_FOOD_TIME = 10;

    Eat();
    void Enter(Customer& customer) override;
    void Update(Customer& customer) override;
};

struct Dispose : BaseState {
    Dispose();
    void Enter(Customer& customer) override;
    void Update(Customer& customer) override;
};

} // namespace Game::FSM::CustomerState
