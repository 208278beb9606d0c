#pragma once

#include "objects/furniture/Furniture.h"
#include "objects/furniture/ITargetPoint.h"

class Customer;
class Tray;

/// A dining table: it gives out its seats, and holds each guest's tray while he eats.
class Table : public Furniture, public ITargetPoint {
public:
    void Describe(Fields& fields) override;

    /// The seats.
    std::vector<Vec3> Targets() const override;
    /// The table's own position for a chair that it does not have.
    Vec3 GetTargetPosition(int chairId, const std::vector<Vec3>& targets) const;
    int MaxQueueSize() const { return _maxQueueSize; }
    bool IsQueueFull() const { return static_cast<int>(_list.size()) >= _maxQueueSize; }
    /// Those who hold a seat, also while they fetch their food.
    const std::vector<Ref<Customer>>& Guests() const { return _list; }
    const std::vector<Ref<Tray>>& Trays() const { return _trayList; }

    /// Gives him the lowest free seat and sends him there.
    void Add(Customer* customer);
    /// Gives a restored customer the seat he had; false if it is gone or taken.
    bool Reseat(Customer* customer);
    void Comeback(Customer* customer);
    void Eat(Customer* customer);
    void EndEat(Customer* customer);
    void Remove(Customer* customer);
    void RefreshListPosition();
    void ListAllClear();

protected:
    void Init() override;

private:
    bool IsSeatTaken(int chairId) const;
    void Seat(Customer& customer, int chairId);

    std::vector<Ref<SceneObject>> _targetPoints;
    std::vector<Ref<SceneObject>> _trayTargetPoints;
    std::vector<Ref<Customer>> _list;
    std::vector<Ref<Tray>> _trayList;
    int _maxQueueSize = 0;
};
