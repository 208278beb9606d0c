#pragma once

#include "objects/furniture/Furniture.h"
#include "objects/furniture/ITargetPoint.h"

class Customer;

/// Where customers drop their trays and the player gets rid of boxes and food.
class TrashCan : public Furniture, public ITargetPoint {
public:
    void Describe(Fields& fields) override;
    void Init() override;

    std::vector<Vec3> Targets() const override;
    void PlayOpenSound();

    /// Sends the customer here to drop his tray. It lives with the customers' routing, as does `Remove`.
    void Add(Customer* customer);
    void Remove(Customer* customer);
    void ListAllClear() { _list.clear(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<SceneObject> _targetPoint;
    bool _isStaffTrashCan = false;
    std::vector<Ref<Customer>> _list;
};
