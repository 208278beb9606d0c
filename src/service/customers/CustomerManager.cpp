/*
 * Keeps the customers coming and remembers those who wait for food. A routine spawns them from the
 * pool while there is room and no pause. On the way in their requests are wired to the store, and
 * on the way out the wiring is removed before they go back to the pool. Records are kept in the
 * settings, one per customer, next to the list of keys in use, from which Init() brings the
 * customers back.
 */
#include "service/customers/CustomerManager.h"

#include <fmt/format.h>

#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/save/SavedType.h"
#include "core/sound/SoundManager.h"
#include "core/store/Store.h"
#include "core/store/StoreManager.h"
#include "engine/assets/Fields.h"
#include "engine/math/Random.h"
#include "engine/storage/Settings.h"
#include "player/Player.h"
#include "service/customers/Customer.h"
#include "service/day/SummaryManager.h"
#include "service/day/TimeFlowManager.h"
#include "tutorial/TutorialManager.h"

namespace {

constexpr const char* KEYBASE = "Customer";
constexpr float TutorialSpawnTime = 5;

// Id 3 is stored under "Customer_3"; the bare "Customer" holds the key generator.
std::string RecordKey(int id) {
    return fmt::format("{}_{}", KEYBASE, id);
}

/// One of a customer's requests and the store's answer to it.
struct Route {
    Event<Customer*> Customer::*request;
    void (Store::*answer)(Customer*);
};

// Registering and releasing both walk this table, so a new request needs just one more row here.
constexpr Route Routes[] = {
    {&Customer::EnterEvent, &Store::EnterCustomer},
    {&Customer::ExitRequestEvent, &Store::SendCustomerHome},
    {&Customer::QueueUpEvent, &Store::AddCustomerToQueue},
    {&Customer::PlaceOrderEvent, &Store::CounterTakeOrder},
    {&Customer::FoodZoneRequestEvent, &Store::AddCustomerToFoodWaitZone},
    {&Customer::PickUpEvent, &Store::AddPickUpDesk},
    {&Customer::GoToTableEvent, &Store::AddCustomerToTable},
    {&Customer::GoToOwnTableEvent, &Store::AddCustomerToOwnTable},
    {&Customer::EatAtTableEvent, &Store::EatAtOwnTable},
    {&Customer::EndEatAtTableEvent, &Store::EndEatAtOwnTable},
    {&Customer::ExitTableEvent, &Store::RemoveCustomerToTable},
    {&Customer::GoToTrashCanEvent, &Store::AddCustomerToTrashCan},
    {&Customer::ExitTrashCanEvent, &Store::RemoveCustomerToTrashCan},
};

} // namespace

void SpawnData::Describe(Fields& fields) {
    fields("storeLevel", storeLevel);
    fields("spawnTime", spawnTime);
}

void CustomerManager::Describe(Fields& fields) {
    fields("_spawnDatas", _spawnDatas);
    fields("_probabiltyGoHome", _probabiltyGoHome);
    fields("TUTORIAL_POINT_START_SPAWN_COUNT_LIMIT", TUTORIAL_POINT_START_SPAWN_COUNT_LIMIT);
}

Store& CustomerManager::SelectStore() {
    return *StoreManager::Instance()->Store();
}

// Call once, as every call would subscribe again. Closing time pauses spawning, and either the
// clock or the store opening resumes it.
void CustomerManager::Init() {
    SummaryManager::OnConfirmEvent().Add(this, &CustomerManager::AllCustomersReturn);
    GameManager::Instance()->Player()->LevelEvent.Add(this, &CustomerManager::RefreshSpawnTime);
    TimeFlowManager& clock = *TimeFlowManager::Instance();
    clock.OnClose.Add(this, [this] { _isCreatePause = true; });
    clock.OnOpen.Add(this, [this] { _isCreatePause = false; });
    SelectStore().OnOpen.Add(this, [this] { _isCreatePause = false; });
    LoadCustomers();
}

void CustomerManager::Create(int level) {
    // In the tutorial nobody comes before the store opens; its OnOpen lifts the pause.
    if (TutorialManager::Instance()->IsProcessingTutorial() && !SelectStore().IsOpen()) _isCreatePause = true;
    RefreshSpawnTime(level);
    StartRoutine(CoCreate());
}

// Runs without end, so Create() must start it only once. The limit is checked before each spawn
// and grows with the queue places at the counters.
Routine CustomerManager::CoCreate() {
    while (true) {
        co_await Engine::WaitUntil([this] {
            return !_isCreatePause &&
                   std::ssize(_customers) < SelectStore().GetAllCounterQueueCount() + EXTRA_CUSTOMER_COUNT;
        });
        CerateCustomer();
        co_await Yielders::WaitForSeconds(CheckSpawnTime());
    }
}

// A row applies to levels below its storeLevel, so rows must be in ascending order. With rows 5:
// 10 s and 10: 8 s, level 4 gives 10 and level 5 gives 8. Past the last row, or on a row whose
// time is 0, the last row's time is used.
void CustomerManager::RefreshSpawnTime(int level) {
    const auto row =
        std::ranges::find_if(_spawnDatas, [level](const SpawnData& data) { return data.storeLevel > level; });
    if (row != _spawnDatas.end() && row->spawnTime != 0)
        _spawnTime = row->spawnTime;
    else
        _spawnTime = _spawnDatas.empty() ? 0 : _spawnDatas.back().spawnTime;
}

bool CustomerManager::IsTutorialCustomer() const {
    return TutorialManager::Instance()->IsProcessingTutorial() && _spawnCount < TUTORIAL_POINT_START_SPAWN_COUNT_LIMIT;
}

// CoCreate() asks after the count has gone up, so the wait is that of the next customer, not of
// the one just spawned.
float CustomerManager::CheckSpawnTime() const {
    return IsTutorialCustomer() ? TutorialSpawnTime : _spawnTime;
}

// Draws until the name fits, with "VIP" in it or without. At least one type of the wanted kind
// must exist, or the loop never ends. Value 0 is never drawn.
CustomerType CustomerManager::SelectCustomerType(bool isVIP) {
    while (true) {
        const auto type = static_cast<CustomerType>(Engine::Random::Range(1, static_cast<int>(CustomerType::Total)));
        if ((Engine::EnumName(type).find("VIP") != std::string_view::npos) == isVIP) return type;
    }
}

void CustomerManager::CerateCustomer() {
    SpawnCustomer(SelectCustomerType(false));
}

Customer* CustomerManager::SpawnCustomer(CustomerType type) {
    auto* customer = ObjectPoolManager::Instance()->Get<Customer>(Engine::EnumName(type));
    if (!customer) return nullptr;
    // Must come before Spawn(), which raises EnterEvent; the store would miss him otherwise.
    RegisterEvent(SelectStore(), *customer);
    // Both the number and the tutorial test use the count before it is raised, so the first
    // customer is number 0.
    customer->Spawn({this, &CustomerManager::ReturnCustomer}, SelectStore().Id(), _spawnCount, IsTutorialCustomer());
    ++_spawnCount;
    _customers.emplace_back(customer);
    return customer;
}

void CustomerManager::RegisterEvent(Store& store, Customer& customer) {
    store.OnOpen.Add(&customer, &Customer::DetermineCustomerAction);
    for (const Route& route : Routes) (customer.*route.request).Add(&store, route.answer);
}

// A pooled customer is wired anew at each spawn; handlers left over would make the store answer
// him twice. Clear() drops every handler of these events, not just the store's.
void CustomerManager::ReleaseEvent(Store& store, Customer& customer) {
    store.OnOpen.Remove(&customer, &Customer::DetermineCustomerAction);
    for (const Route& route : Routes) (customer.*route.request).Clear();
}

// Runs as the customer's release action. He leaves the list and loses his handlers and tray before
// the pool gets him, since the pool may hand him out again.
void CustomerManager::ReturnCustomer(Customer* customer) {
    if (!customer) return;
    std::erase(_customers, customer);
    if (_customers.empty()) SoundManager::Instance()->StopAmbientBGM();
    ReleaseEvent(SelectStore(), *customer);
    customer->ReleaseTray();
    ObjectPoolManager::Instance()->Release(Engine::EnumName(customer->Type()), customer);
}

void CustomerManager::AllCustomersReturn() {
    // Walks a copy, because RequestLeave() ends in ReturnCustomer(), which erases from _customers.
    for (Customer* customer : std::vector(_customers)) customer->RequestLeave();
}

Customer* CustomerManager::GetCustomer(const OrderPtr& order) const {
    for (Customer* customer : _customers)
        if (order && customer->Order() == order) return customer;
    return nullptr;
}

// Takes a new key at every call; saving twice without a delete in between would leave the first
// record behind. The generator is stored too, since LoadCustomers() finds records through its
// keys.
void CustomerManager::SaveCustomerData(Customer* customer) {
    customer->Id = _uniqueKeyGenerator.GetFreeKey();
    Engine::Settings::SetString(RecordKey(customer->Id), customer->CustomerData().ToJson());
    Engine::Settings::SetString(KEYBASE, _uniqueKeyGenerator.ToJson());
}

void CustomerManager::DeleteCustomerData(Customer* customer) {
    _uniqueKeyGenerator.FreeKey(customer->Id);
    Engine::Settings::DeleteKey(RecordKey(customer->Id));
    Engine::Settings::SetString(KEYBASE, _uniqueKeyGenerator.ToJson());
}

// Respawns each saved customer through the normal path and then overlays his record. Unreadable
// records and types the pool cannot supply are skipped.
void CustomerManager::LoadCustomers() {
    _uniqueKeyGenerator = StoredGenerator(KEYBASE);
    for (const int id : _uniqueKeyGenerator.UsingKeysList()) {
        auto record = CustomerData::FromJson(Engine::Settings::GetString(RecordKey(id)));
        Customer* customer = record ? SpawnCustomer(record->Type) : nullptr;
        if (!customer) continue;
        // Serving him has to delete the record that he was read from.
        record->Id = id;
        customer->SetCustomerData(*record);
        SelectStore().AddCustomerCount(1);
    }
}
