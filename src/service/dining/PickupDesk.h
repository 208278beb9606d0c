#pragma once

#include "objects/furniture/Furniture.h"
#include "objects/furniture/ITargetPoint.h"

class Customer;
class Tray;

/// Where served orders wait for their customers. Each takes up one of the desk's trays until it is fetched.
class PickupDesk : public Furniture, public ITargetPoint {
public:
    Event<> OnCallCustomer;

    void Describe(Fields& fields) override;

    void OnPointerUp() override;
    void Disable() override;
    std::vector<Vec3> Targets() const override;

    const std::vector<Ref<Tray>>& Trays() const { return _trayArray; }
    Tray* GetEmptyTray() const;
    void Call(Customer* customer);
    /// The customer has reached the desk.
    void PickUp(Customer* customer);
    /// Frees every tray.
    void InitTrays();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<SceneObject> _targetPoint;
    std::vector<Ref<Tray>> _trayArray;
};
