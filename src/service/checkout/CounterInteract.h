#pragma once

#include "objects/furniture/EnterableInteract.h"

class Counter;

/// Docks the player behind the counter, and outlines the front customer's money while he is there.
class CounterInteract : public EnterableInteract {
public:
    void Enter() override;
    void Leave() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OutlinePayment();

    Ref<Counter> _counter;
};
