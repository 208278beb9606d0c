// Taking the front customer's payment.

#include "core/game/GameManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/InGameUI.h"
#include "core/ui/UIManager.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/input/Haptics.h"
#include "kitchen/RandomPositionGenerator.h"
#include "player/Player.h"
#include "service/checkout/Calculator.h"
#include "service/checkout/Cash.h"
#include "service/checkout/CashInteract.h"
#include "service/checkout/CheckoutHud.h"
#include "service/checkout/Counter.h"
#include "service/checkout/CreditCardInteract.h"
#include "service/checkout/Currency.h"
#include "service/checkout/CurrencySelector.h"
#include "service/checkout/PosMachineController.h"
#include "service/customers/Customer.h"
#include "service/day/SummaryManager.h"
#include "service/orders/OrderManager.h"
#include "service/staff/Casher.h"

using Util::SimpleTM::SimpleToastMessage;

namespace {

constexpr const char* PaymentTitle = "Cash Payment";

// Folds a missing customer, selector or prop into one null result, so callers need a single test.
InteractableObject* ShownProp(const Customer* customer) {
    return customer && customer->CurrencySelector() ? customer->CurrencySelector()->CurrentCurrency() : nullptr;
}

} // namespace

InteractableObject* Counter::GetFirstCustomerCurrency() const {
    return ShownProp(FirstCustomer());
}

void Counter::EnableFirstCustomerCurrency(bool enabled) {
    InteractableObject* prop = GetFirstCustomerCurrency();
    const bool isDocked = Player::Current()->CurrentEnteredFurniture() == this;
    // A prop implies a front customer, so his state can be read after the first test.
    if (prop && isDocked && FirstCustomer()->State == ECustomerStateType::Order) prop->SetOutline(enabled);
}

// The order of steps matters: the total is set before the prop is armed, since a tap computes the
// amounts from it, and the casher is told last, when the callbacks are in place.
void Counter::TakeOrder(Customer* customer) {
    if (!customer) customer = FirstCustomer();
    if (!customer) return;
    _currentTotalPrice = OrderManager::Instance()->GetCounterOrderTotalPrice(Id());
    HandleOrderReception(*customer);
    if (_casher) _casher->ChangeHandleOrder();
}

void Counter::HandleOrderReception(Customer& customer) {
    const InteractableObject* prop = ShownProp(&customer);
    if (!prop) return;
    // The tap remembers its payer instead of looking up the front customer later. The kind of
    // payment is read when the tap comes, so it sees the value assigned below.
    const Action<> firstTap(this, [this, payer = Ref<Customer>(&customer)] {
        SetPaymentStatus(_currentCustomerPayment == PaymentID::Cash, payer);
        CheckoutHud::HideLeaveButton();
    });
    // The interact component on the prop decides how the customer pays.
    if (auto* cash = prop->Get<CashInteract>()) {
        _currentCustomerPayment = PaymentID::Cash;
        cash->RegisterCashActions({this, &Counter::ConfirmCash}, {this, &Counter::ResetCashes},
                                  {this, &Counter::PlaceCash}, firstTap);
    } else if (auto* card = prop->Get<CreditCardInteract>()) {
        _currentCustomerPayment = PaymentID::Card;
        card->RegisterCardAction({this, &Counter::ConfirmCard}, firstTap);
    }
}

void Counter::SetPaymentStatus(bool isCash, Customer* customer) {
    const auto* cash = isCash ? dynamic_cast<const Cash*>(ShownProp(customer)) : nullptr;
    // The received sum never drops below the price, so the change due is not negative. A price of
    // 7.50 and 10 in cash leave 2.50; a card, or cash that is not found, counts as the exact
    // price.
    _currentReceivedCash = std::max(cash ? cash->CashAmount() : 0, _currentTotalPrice);
    _posMachinController->UpdateTitle(PaymentTitle);
    ShowAmounts(isCash);
}

void Counter::ShowAmounts(bool isCash) {
    // The change laid out is kept in cents and the other amounts in dollars, hence the division.
    _posMachinController->UpdateTotalPrice(isCash, _currentTotalPrice, _currentReceivedCash,
                                           _currentReceivedCash - _currentTotalPrice, _currentChangeAmount / 100);
}

// The cents count even if the pool yields no prop, because the sum and the screen do not depend on
// it.
void Counter::PlaceCash(float cents) {
    _currentChangeAmount += cents;
    if (Currency::IsBill(cents))
        SoundManager::Instance()->PlayFX(SoundId::Paper, -1);
    else
        SoundManager::Instance()->PlayFX(SoundId::Coin);

    if (auto* money = ObjectPoolManager::Instance()->Get<Currency>(Currency::PoolKey(cents))) {
        SceneObject* spot = _targetChangePoint->Object();
        money->Object()->SetPosition(Player::Current()->HandAnchor()->Position());
        // The random point is converted into the local space of `spot`, which is the frame handed
        // to `PlaceAtLocal`.
        money->PlaceAtLocal(spot->PointToLocal(_targetChangePoint->GetRandomPosition()), Quat(), spot);
        // Remembered so that `TakeBackChange` can return it to the pool.
        _currencyList.emplace_back(money);
    }
    _posMachinController->UpdateTitle(PaymentTitle);
    ShowAmounts(true);
}

// Rebuilds each pool key from the prop's own `CentAmount`, which therefore has to match the cents
// it was fetched with. The list is emptied afterwards so that no prop is released twice, and the
// sum is zeroed with it.
void Counter::TakeBackChange() {
    for (Currency* money : _currencyList)
        ObjectPoolManager::Instance()->Release(Currency::PoolKey(money->CentAmount()), money);
    _currencyList.clear();
    _currentChangeAmount = 0;
}

void Counter::ResetCashes() {
    TakeBackChange();
    ShowAmounts(true);
}

void Counter::ConfirmCash() {
    // A price of 7.50 with 250 cents laid out matches 10 received. On a mismatch the change stays
    // on the counter and can be added to or reset.
    if (PosMachineController::IsSameAmount(_currentTotalPrice + _currentChangeAmount / 100, _currentReceivedCash))
        FinishCheckout();
    else
        SimpleToastMessage::Show("<color=red>Wrong amount of change!!");
}

void Counter::ConfirmCard(float amount) {
    if (PosMachineController::IsSameAmount(amount, _currentTotalPrice))
        FinishCheckout();
    else
        SimpleToastMessage::Show("<color=red>Wrong price set!!");
}

// Books the sale while the payer is still at the front, then clears the props. With an empty queue
// nothing is booked, but the props are cleared all the same.
void Counter::FinishCheckout() {
    CompleteCalculate(true);
    InitProps();
}

// Settles the front customer and removes him from the queue in either case; an unsuccessful
// checkout skips the sound, the revenue and the completed order.
void Counter::CompleteCalculate(bool isSuccess) {
    if (_customerList.empty()) return;
    FirstCustomer()->CompleteCounter(isSuccess);
    if (isSuccess) {
        PlayAudioClip(static_cast<int>(_currentCustomerPayment), false);
        Engine::Haptics::Tap();
        OrderManager::Instance()->OrderComplete(Id());
        SummaryManager::Trigger(SummaryDataType::Revenue, _currentTotalPrice);
        GameManager::Instance()->SetMoney(_currentTotalPrice);
        SimpleToastMessage::Show("<color=green>Checkout complete!!");
        // Listeners run before the customer is removed, so `FirstCustomer` still gives the one who
        // has paid.
        OnCompleteOrder();
    }
    _customerList.erase(_customerList.begin());
    // Everyone has moved up one index, and the new front customer needs the ordering destination.
    RefreshQueuePosition();
    CheckoutHud::HideSorryButton();
}

// Runs after a checkout and also on the day's open event, so it has to work with no change laid
// out and no station entered. The total and the received sum stay until the next order overwrites
// them.
void Counter::InitProps() {
    CheckoutHud::RestoreLeaveButton();
    CheckoutHud::HideRefusalButtons();
    TakeBackChange();
    _posMachinController->UpdateTitle("Waiting");
    _posMachinController->Init();
    UIManager::InGameUI()->Calculator()->Init();
}
