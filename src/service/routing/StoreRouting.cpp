// How the store answers its customers' requests.

#include "core/store/Store.h"
#include "objects/furniture/TrashCan.h"
#include "service/checkout/Counter.h"
#include "service/customers/Customer.h"
#include "service/dining/PickupDesk.h"
#include "service/dining/Table.h"
#include "service/routing/EntryExitZone.h"
#include "service/routing/FoodWaitZone.h"
#include "service/routing/StandingPieces.h"
#include "service/staff/Casher.h"

namespace {

// Gives null both for an unknown id and for a piece of another type, so callers need only one
// check.
template <class Piece>
Piece* ById(const Store::IdMap<Furniture>& pieces, int id) {
    const Ref<Furniture>* piece = pieces.Find(id);
    return piece ? dynamic_cast<Piece*>(piece->Get()) : nullptr;
}

/// Hands the customer to the piece that one of his ids names. If it is gone, he goes home.
template <class Piece>
void HandOver(Customer* customer, int Customer::*id, const Store::IdMap<Furniture>& pieces,
              void (Piece::*operation)(Customer*)) {
    if (!customer) return;
    // The member pointer selects which of his ids is read, such as TableId or TrashCanId. Unlike
    // StandingPieces, this lookup does not ask whether the piece stands in the restaurant.
    if (auto* piece = ById<Piece>(pieces, customer->*id))
        (piece->*operation)(customer);
    else
        customer->RequestExit();
}

// The requests of a customer who already has a table differ only in the operation. If the table is
// gone, HandOver makes him request his exit.
void HandToOwnTable(Store& store, Customer* customer, void (Table::*operation)(Customer*)) {
    HandOver(customer, &Customer::TableId, store.FurnitureCategoryTypeDict[FurnitureCategoryType::Table], operation);
}

std::vector<Counter*> Counters(Store& store) {
    return StandingPieces<Counter>(store.GetFurnitureDictionary(FurnitureType::Counter));
}

// Only counters that stand in the restaurant are added up; with none the sum is 0.
int SumOverCounters(Store& store, int (Counter::*count)() const) {
    int sum = 0;
    for (const Counter* counter : Counters(store)) sum += (counter->*count)();
    return sum;
}

} // namespace

Furniture* Store::GetFurniture(FurnitureCategoryType category, int id) {
    return ById<Furniture>(FurnitureCategoryTypeDict[category], id);
}

int Store::GetAllCounterQueueCount() {
    return SumOverCounters(*this, &Counter::MaxQueueSize);
}

int Store::GetAllCounterInCustomerCount() {
    return SumOverCounters(*this, &Counter::GetCustomerCount);
}

void Store::EnterCustomer(Customer* customer) {
    if (!customer || !_entryExitZone) return;
    const auto entry = _entryExitZone->GetEntryPosition(customer->SpawnNumber);
    // Index -1 means that the zone has no entry point, and the customer is then not entered at
    // all. The tutorial point passes, because it reports 0.
    if (entry.Index != -1) customer->Enter(entry.Position, entry.Index);
}

Vec3 Store::GetExitPosition(int entryIndex) {
    return _entryExitZone ? _entryExitZone->GetExitPosition(entryIndex) : Vec3();
}

void Store::SendCustomerHome(Customer* customer) {
    // His entry index goes along so that the zone can choose a different point for the way out.
    if (customer) customer->ChangeLeaveViaMove(GetExitPosition(customer->EntryIndex));
}

Vec3 Store::GetFoodWaitZonePosition() {
    return _foodWaitZone ? _foodWaitZone->GetRandomPosition() : Vec3();
}

void Store::AddCustomerToFoodWaitZone(Customer* customer) {
    if (customer) customer->ChangeFoodWaitViaMove(GetFoodWaitZonePosition());
}

void Store::AddCustomerToQueue(Customer* customer) {
    if (!customer) return;
    // He joins the first counter with room, in registry order, even if a later one has a shorter
    // queue. A closed store accepts him at none, so he falls through to the exit request.
    for (Counter* counter : Counters(*this))
        if (IsOpen() && !counter->IsQueueFull()) return counter->Enqueue(customer);
    customer->RequestExit();
}

void Store::CounterTakeOrder(Customer* customer) {
    if (!customer) return;
    // A missing counter leaves the customer as he is; this lookup does not go through HandOver,
    // which would make him leave.
    if (auto* counter = ById<Counter>(GetFurnitureDictionary(FurnitureType::Counter), customer->CounterId))
        counter->TakeOrder(customer);
}

void Store::AddCustomerToTable(Customer* customer) {
    if (!customer) return;
    // The first table with room takes him, and he is saved only after it has added him. If all are
    // full or none is standing, he asks for the food zone instead.
    for (Table* table : StandingPieces<Table>(FurnitureCategoryTypeDict[FurnitureCategoryType::Table])) {
        if (table->IsQueueFull()) continue;
        table->Add(customer);
        return customer->Save();
    }
    customer->RequestFoodZone();
}

void Store::AddCustomerToOwnTable(Customer* customer) {
    HandToOwnTable(*this, customer, &Table::Comeback);
}

void Store::EatAtOwnTable(Customer* customer) {
    HandToOwnTable(*this, customer, &Table::Eat);
}

void Store::EndEatAtOwnTable(Customer* customer) {
    HandToOwnTable(*this, customer, &Table::EndEat);
}

void Store::RemoveCustomerToTable(Customer* customer) {
    HandToOwnTable(*this, customer, &Table::Remove);
}

void Store::AddPickUpDesk(Customer* customer) {
    HandOver(customer, &Customer::PickUpDeskId, GetFurnitureDictionary(FurnitureType::PickupDesk), &PickupDesk::PickUp);
}

void Store::AddCustomerToTrashCan(Customer* customer) {
    if (!customer) return;
    const auto cans = StandingPieces<TrashCan>(GetFurnitureDictionary(FurnitureType::TrashCan));
    // The first standing can gets everyone; the others are not considered.
    if (IsOpen() && !cans.empty()) return cans.front()->Add(customer);
    // With no can to use or the store closed, he asks to leave, and his tray is released here
    // because no can will take part.
    customer->RequestExit();
    customer->ReleaseTray();
}

void Store::RemoveCustomerToTrashCan(Customer* customer) {
    if (IsOpen())
        HandOver(customer, &Customer::TrashCanId, GetFurnitureDictionary(FurnitureType::TrashCan), &TrashCan::Remove);
    else if (customer)
        customer->RequestExit();
}

void Store::AddCasherToCounter(Casher* casher) {
    // The first counter with nobody at it gets him. If each one is taken, nothing happens, and he
    // keeps the CounterId of -1 that Spawn gave him.
    for (Counter* counter : Counters(*this))
        if (casher && counter->ExistPersonType == EExistPersonType::None) return counter->SetUpStaff(casher);
}

void Store::CompleteOrderFromCounter(Casher* casher) {
    if (!casher) return;
    // The casher's own CounterId leads back to his counter, and an id that finds none ends the
    // matter quietly.
    auto* counter = ById<Counter>(GetFurnitureDictionary(FurnitureType::Counter), casher->CounterId);
    // The player may have taken that payment meanwhile, and the next customer has not ordered yet.
    if (counter && counter->GetFirstCustomerCurrency()) counter->FinishCheckout();
}

void TrashCan::Add(Customer* customer) {
    if (!customer) return;
    _list.emplace_back(customer);
    // RemoveCustomerToTrashCan later finds this can by the id noted here.
    customer->TrashCanId = Id();
    const std::vector<Vec3> targets = Targets();
    // The first target is his destination, or the can's own position if it has no targets. The
    // can's position is passed as the second argument in both cases.
    customer->ChangeDisposeViaMove(targets.empty() ? Object()->Position() : targets.front(), Object()->Position());
}

void TrashCan::Remove(Customer* customer) {
    // Removes every entry for this customer, and does nothing if he is not in the list.
    std::erase(_list, customer);
}
