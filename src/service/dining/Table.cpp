/*
 * Hands out chairs and follows each guest from sitting down to leaving. Add and Reseat both end in
 * Seat, which records the chair and sends him to it; Eat puts his tray on the table, and EndEat
 * lets him take it and frees the chair. ChairId indexes the seat points and the tray points alike,
 * so the two lists have to run in the same order.
 */
#include "service/dining/Table.h"

#include "core/common/Collections.h"
#include "core/data/Records.h"
#include "core/store/Store.h"
#include "engine/assets/Fields.h"
#include "kitchen/trays/Tray.h"
#include "service/customers/Customer.h"
#include "service/day/SummaryManager.h"

using Util::CollectionExtensions::TryGetValue;

void Table::Describe(Fields& fields) {
    Furniture::Describe(fields);
    fields("_targetPoints", _targetPoints);
    fields("_trayTargetPoints", _trayTargetPoints);
}

void Table::Init() {
    Furniture::Init();
    // Without data the table has no seats and counts as full, so Add turns everyone away.
    _maxQueueSize = Data ? Data->capacity : 0;
    SummaryManager::OnConfirmEvent().Add(this, &Table::ListAllClear);
    OnPlace.Add(this, &Table::RefreshListPosition);
}

std::vector<Vec3> Table::Targets() const {
    std::vector<Vec3> seats;
    for (const SceneObject* seat : _targetPoints)
        if (std::ssize(seats) < _maxQueueSize) seats.push_back(seat->Position());
    return seats;
}

Vec3 Table::GetTargetPosition(int chairId, const std::vector<Vec3>& targets) const {
    Vec3 seat;
    return TryGetValue(targets, chairId, seat) ? seat : Object()->Position();
}

bool Table::IsSeatTaken(int chairId) const {
    return std::ranges::any_of(_list, [chairId](const Customer* guest) { return guest->ChairId == chairId; });
}

void Table::Add(Customer* customer) {
    if (!customer || IsQueueFull()) return;
    // With chairs 0 and 2 taken he gets 1. As fewer guests than seats are listed here, the search
    // ends below _maxQueueSize.
    int chairId = 0;
    while (IsSeatTaken(chairId)) ++chairId;
    Seat(*customer, chairId);
}

bool Table::Reseat(Customer* customer) {
    const int chairId = customer->ChairId;
    if (chairId < 0 || chairId >= _maxQueueSize || IsSeatTaken(chairId)) return false;
    Seat(*customer, chairId);
    return true;
}

void Table::Seat(Customer& customer, int chairId) {
    _list.emplace_back(&customer);
    customer.TableId = Store::CategoryKey(Type(), Id());
    customer.ChairId = chairId;
    Comeback(&customer);
}

void Table::Comeback(Customer* customer) {
    if (customer) customer->ChangeSitViaMove(GetTargetPosition(customer->ChairId, Targets()), Object()->Position());
}

void Table::Eat(Customer* customer) {
    Tray* tray = customer ? customer->Tray() : nullptr;
    if (!tray) return;
    // He sits down to it a second time when the table is moved during his meal.
    std::erase(_trayList, tray);
    _trayList.emplace_back(tray);

    SceneObject* place = nullptr;
    // A chair without a tray place still has its tray listed, but the tray stays where it was.
    if (!TryGetValue(_trayTargetPoints, customer->ChairId, place)) return;
    tray->Object()->SetParent(place);
    tray->Object()->SetLocalPose(Vec3(), Engine::FromEuler({0, 90, 0}));
}

void Table::EndEat(Customer* customer) {
    if (!customer) return;
    // Has to come before Remove, which strikes the tray off the list that is searched here.
    if (std::ranges::count(_trayList, customer->Tray(), &Ref<Tray>::Get) > 0) customer->BringTray(customer->Tray());
    Remove(customer);
}

void Table::Remove(Customer* customer) {
    if (!customer) return;
    std::erase(_list, customer);
    std::erase(_trayList, customer->Tray());
}

// A guest who is fetching food keeps his seat but is not sent back to it by the move.
void Table::RefreshListPosition() {
    for (Customer* guest : _list)
        if (!guest->IsFetchingFood()) Comeback(guest);
}

void Table::ListAllClear() {
    _list.clear();
    _trayList.clear();
}
