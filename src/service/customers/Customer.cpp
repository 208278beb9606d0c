// A customer's visit. His walk orders and triggers are in CustomerWalking.cpp.

#include "service/customers/Customer.h"

#include "core/common/Helper.h"
#include "core/game/GameManager.h"
#include "core/game/LevelManager.h"
#include "core/game/Yielders.h"
#include "core/store/Store.h"
#include "core/store/StoreManager.h"
#include "engine/assets/Fields.h"
#include "engine/math/Random.h"
#include "engine/nav/NavAgent.h"
#include "kitchen/food/Food.h"
#include "kitchen/food/FoodManager.h"
#include "kitchen/trays/Tray.h"
#include "service/checkout/CurrencySelector.h"
#include "service/customers/CustomerAnimator.h"
#include "service/customers/CustomerManager.h"
#include "service/customers/Emoji.h"
#include "service/customers/OrderBalloon.h"
#include "service/day/SummaryManager.h"
#include "service/dining/Table.h"
#include "service/orders/OrderManager.h"

namespace {

constexpr int MaxFoodsPerOrder = 3;
/// From reaching for a tray to holding it.
constexpr float TraySeconds = 1;

// Compared as `Percent() < chance`, so a chance of 50 passes about half the time and a chance of 0
// never does.
float Percent() {
    return Engine::Random::Range(0.0f, 100.0f);
}

/// Someone who walks there stops beside whoever is in his way; someone who is put there has to be given room.
Vec3 FreeWaitingSpot(Store& store) {
    constexpr float ElbowRoom = 0.55f;
    constexpr int MostDraws = 30;
    Vec3 spot = store.GetFoodWaitZonePosition();
    const auto isInTheWay = [&](const Customer* other) {
        return glm::distance(other->Object()->Position(), spot) < ElbowRoom;
    };
    // The first spot is drawn above, so this adds at most 29 more. The last draw is taken even if
    // someone stands there, which keeps a crowded zone from looping forever.
    for (int draw = 1; draw < MostDraws && std::ranges::any_of(CustomerManager::Instance()->Customers(), isInTheWay);
         ++draw)
        spot = store.GetFoodWaitZonePosition();
    return spot;
}

} // namespace

// Agent, animator, balloon and currency selector are optional, so the methods below test them for
// null before use.
void Customer::Describe(Fields& fields) {
    fields.Required("_type", _type);
    fields.Required("_handTransform", _handTransform);
    fields("_agent", _agent);
    fields("_animator", _animator);
    fields("_emoji", _emoji);
    fields("_offsetPositionTray", _offsetPositionTray);
    fields("_offsetAnglesTray", _offsetAnglesTray);
    fields("_orderBalloon", _orderBalloon);
    fields("_currencySelector", _currencySelector);
}

void Customer::SetTray(::Tray* tray) {
    _tray = tray;
}

void Customer::Spawn(Action<Customer*> releaseAction, int storeId, int spawnNumber, bool isTutorialCustomer) {
    // Customers come from a pool and are spawned again and again. The release action and the
    // subscription are set up the first time only; a second subscription would raise his exit
    // request twice.
    if (!_isInit) {
        _releaseAction = std::move(releaseAction);
        SummaryManager::OnConfirmEvent().Add(this, &Customer::RequestExit);
        _isInit = true;
    }
    HaveFood = false;
    SpawnNumber = spawnNumber;
    _isTutorialCustomer = isTutorialCustomer;
    StoreId = storeId;
    // Ids of an earlier visit would make IsOutsideStore() false, and he would never queue. They
    // are cleared before EnterEvent, because the store's answer may already assign new ones.
    Id = CounterId = PickUpDeskId = TableId = ChairId = TrashCanId = -1;
    PutAwayProps();
    EnterEvent(this);
    ResetTrigger();
}

void Customer::Enter(Vec3 position, int entryIndex) {
    if (!_isInit) return;
    EntryIndex = entryIndex;
    Object()->SetPosition(position);
    if (!_agent) return;
    _agent->SetEnabled(true);
    _agent->Warp(position);
}

// Any assigned place counts as being inside, except a trash can. This is what keeps a customer
// from queueing twice.
bool Customer::IsOutsideStore() const {
    return CounterId == -1 && PickUpDeskId == -1 && TableId == -1 && ChairId == -1;
}

// Also runs for everyone present when the store opens, hence the first test: those who already
// have a place carry on. A tutorial customer stays whatever the draw says.
void Customer::DetermineCustomerAction() {
    if (!IsOutsideStore()) return;
    const bool goesHome = Percent() < CustomerManager::Instance()->ProbabilityGoHome();
    goesHome && !_isTutorialCustomer ? RequestExit() : QueueUp();
}

void Customer::QueueUp() {
    if (IsOutsideStore()) QueueUpEvent(this);
}

void Customer::RequestExit() {
    ExitRequestEvent(this);
    PutAwayProps();
}

void Customer::PutAwayProps() {
    if (_orderBalloon) _orderBalloon->Close();
    if (_currencySelector) _currencySelector->InActive();
}

void Customer::Ordering() {
    // He starts over when his counter is moved, and must not be left holding the money for the old order.
    if (_currencySelector) _currencySelector->InActive();
    if (_orderBalloon) _orderBalloon->PlayOrdering();
}

// Builds the order, hands it to the order manager and then shows the payment. PlaceOrderEvent
// comes last, so that the store finds order, money and balloon ready.
void Customer::PlaceOrder() {
    _menus->Clear();
    const int count = Engine::Random::Range(1, MaxFoodsPerOrder + 1);
    // The amount is set, not added up: a type drawn twice is still ordered once, and None is
    // dropped.
    for (const FoodType type : FoodManager::Instance()->GetRandomPurchasedFood(count, true))
        if (type != FoodType::None) (*_menus)[type] = 1;

    _order = std::make_shared<::Order>(this, _menus);
    OrderManager::Instance()->ReceiveOrder(_order, FurnitureType::Counter, CounterId);
    ShowMeTheMoney(_order->GetTotalPrice());
    if (_orderBalloon) _orderBalloon->Order(*_order);
    PlaceOrderEvent(this);
}

bool Customer::SelectChashOrCard() const {
    // The tutorial teaches cash first, then the card.
    if (_isTutorialCustomer) return SpawnNumber == 0;
    return Percent() < SHOW_CASH_PERCENT;
}

// Rounds to whole cents. For a price of 8.40 the extra is at most 4.20; a draw of 1.237 gives
// 9.637, which becomes 9.64.
float Customer::GetRandomPayment(float base, float maxExtra) {
    return std::nearbyint((base + Engine::Random::Range(0.0f, maxExtra)) * 100) / 100;
}

void Customer::ShowMeTheMoney(float total) {
    const bool isCash = SelectChashOrCard();
    // Paying by card leaves ShowMoneyAmount at its previous value, so it means something only for
    // cash.
    if (isCash) ShowMoneyAmount = GetRandomPayment(total, total * MAX_EXTRA_MONEY_PERCENT);
    if (!_currencySelector) return;
    isCash ? _currencySelector->ActiveCash(ShowMoneyAmount) : _currencySelector->ActiveCard();
    // The player may have been standing at the counter before the money appeared, so the outline
    // is set here at once.
    _currencySelector->SetOutline(Common::Helper::Player::IsPlayerInFurniture(FurnitureType::Counter, CounterId));
}

void Customer::CompleteCounter(bool isSuccess) {
    isSuccess ? SelectTakeOutOrTable() : RequestExit();
    PutAwayProps();
}

void Customer::SelectTakeOutOrTable() {
    // The first tutorial customer always eats in. For the others a draw below 50 means a table,
    // the rest wait for take-out.
    const bool eatsIn = Percent() < PROBABILITY_TAKEOUT || (_isTutorialCustomer && SpawnNumber == 0);
    eatsIn ? RequestGoToTable() : RequestFoodZone();
}

void Customer::RequestFoodZone() {
    // Without a table IsTable() is false, and the record saved below marks him as take-out.
    TableId = -1;
    FoodZoneRequestEvent(this);
    Save();
}

// Being called counts as being served: the sale is booked, experience is granted and his record is
// deleted, so that a later load does not bring him back to be served again. He must have been
// saved before, since the record is found by his Id.
void Customer::CallFromPickUpDesk(int deskId, Vec3 target, Vec3 lookTarget) {
    SummaryManager::Trigger(SummaryDataType::Customer, 1);
    SummaryManager::Trigger(SummaryDataType::SellFood, static_cast<float>(_menus->Count()));
    PickUpDeskId = deskId;
    WalkTo(target, lookTarget, EDestinationType::FoodPickUpDesk);
    GameManager::Instance()->SetExp(LevelManager::Instance()->AddExpAmount());
    CustomerManager::Instance()->DeleteCustomerData(this);
}

// HaveFood is set in the completion and not here, so IsFetchingFood() stays true while the tray is
// on its way to his hand.
void Customer::PickUpFood() {
    StartRoutine(BringTrayRoutine(_tray, {this, [this] {
                                              HaveFood = true;
                                              _tray->FreeParentTray();
                                              _tray->Pack(true);
                                          }}));
}

void Customer::BringTray(::Tray* tray) {
    if (tray) StartRoutine(BringTrayRoutine(tray, nullptr));
}

Routine Customer::BringTrayRoutine(Ref<::Tray> tray, Action<> completion) {
    if (!_tray) _tray = tray;
    if (!_tray) co_return;
    if (_tray->Duration() < TraySeconds) co_await Yielders::WaitForSeconds(TraySeconds - _tray->Duration());
    // With no trash can to go to, he has given it back by now.
    if (!_tray) co_return;

    // The offsets are meant for the default tray; other types sit exactly at the hand.
    const bool isTray = _tray->Type() == TrayType::Default;
    _tray->PlaceForRealtime(_handTransform, _handTransform, isTray ? _offsetPositionTray : Vec3(),
                            isTray ? _offsetAnglesTray : Vec3(), completion);
}

// The table is told first, even if he has no food to hold. Then the first food on the tray moves
// to his hand, and its category picks the pose.
void Customer::Eat() {
    EatAtTableEvent(this);
    Food* food = _tray ? _tray->GetFirstFood() : nullptr;
    if (!food) return;
    food->Object()->SetParent(_handTransform);
    food->Object()->SetLocalPose(Vec3(), Quat());
    if (_animator) _animator->SetTallFood(food->CategoryType() != FoodCategoryType::Burger);
}

void Customer::EndEat() {
    EndEatAtTableEvent(this);
    RequestGoToTrashCan();
}

void Customer::RequestGoToTrashCan() {
    // Set before the event, so that the store's answer already sees it.
    HaveTrash = true;
    GoToTrashCanEvent(this);
}

void Customer::ReleaseTray() {
    if (_tray) _tray->Release();
    // Besides preventing a second release, the null stops a BringTrayRoutine that is still
    // waiting.
    _tray = nullptr;
}

void Customer::Save() {
    CustomerManager::Instance()->SaveCustomerData(this);
}

const CustomerData& Customer::CustomerData() {
    // The whole record is replaced, which zeroes Menus, so no food of an earlier order survives.
    // Types 2 and 5 ordered once each give 0,0,1,0,0,1,0,0. The returned reference shows the
    // newest record after the next call.
    _customerData = {.Type = _type, .Id = Id, .StoreId = StoreId, .TableId = TableId, .ChairId = ChairId};
    for (const auto& [type, amount] : *_menus) _customerData.Menus.at(static_cast<size_t>(type)) = amount;
    return _customerData;
}

// The reverse of CustomerData(). It has to follow Spawn(), which would wipe the ids set here.
void Customer::SetCustomerData(const ::CustomerData& record) {
    _customerData = record;
    Id = record.Id;
    StoreId = record.StoreId;
    TableId = record.TableId;
    ChairId = record.ChairId;

    _menus->Clear();
    // Zero amounts are left out, so the menu again holds only what he ordered.
    for (size_t type = 0; type < record.Menus.size(); ++type)
        if (record.Menus[type] != 0) (*_menus)[static_cast<FoodType>(type)] = record.Menus[type];
    // The order manager gets the very object he keeps, because CustomerManager::GetCustomer()
    // finds him by comparing pointers.
    _order = std::make_shared<::Order>(this, _menus);
    OrderManager::Instance()->SetOrder(_order);
    // He has been to a counter, so he must not decide about queueing again.
    CounterId = 0;

    Store& store = *StoreManager::Instance()->Store();
    auto* table = dynamic_cast<Table*>(store.GetFurniture(FurnitureCategoryType::Table, TableId));
    // A take-out customer has no table, a saved table may no longer be found, and Reseat() may
    // refuse. In all three cases he waits in the food zone without a seat.
    if (!table || !table->Reseat(this)) {
        TableId = ChairId = -1;
        ChangeFoodWaitViaMove(FreeWaitingSpot(store));
    }
    // Puts him at his target straight away, instead of having him walk there after loading.
    if (_agent) _agent->Warp(TargetPosition);
}
