/*
 * Keeps one shared set of day totals, saved at each change, and ends the day when business is
 * over. Open does nothing while a customer or an order is left; after that it charges the tax and
 * fills the view. Confirming skips to morning, tells the listeners, zeroes the totals and closes
 * the view. Init has to run first, since without a view nothing opens.
 */
#include "service/day/SummaryManager.h"

#include "core/game/GameManager.h"
#include "core/save/DataManager.h"
#include "core/store/Store.h"
#include "core/store/StoreManager.h"
#include "engine/base/Static.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "service/day/SummaryView.h"
#include "service/day/TimeFlowManager.h"
#include "service/orders/OrderManager.h"
#include "service/orders/OrderManagerController.h"

namespace {

constexpr float TaxRate = 0.1f;
/// The index of the last day whose tax was charged.
constexpr const char* TaxPaidDayKey = "TaxPaidDay";

struct Ledger {
    SummaryManager::Summary _summary;
    float _tax = 0;
    Ref<SummaryView> _view;
    bool _isOnce = false;
    Event<> OnOpenEvent, OnConfirmEvent;
};

Ledger& State() {
    return Engine::Static<Ledger>();
}

// Both arguments must have the same type, so a float total is reset with 0.0f; a plain 0 would not
// compile.
template <class Number>
void SetTotal(SummaryDataType type, Number& total, Number value) {
    total = value;
    DataManager::Save(type, total);
}

} // namespace

Event<>& SummaryManager::OnOpenEvent() {
    return State().OnOpenEvent;
}

Event<>& SummaryManager::OnConfirmEvent() {
    return State().OnConfirmEvent;
}

bool SummaryManager::IsOpen() {
    return State()._isOnce;
}

const SummaryManager::Summary& SummaryManager::Totals() {
    return State()._summary;
}

SummaryView* SummaryManager::View() {
    return State()._view;
}

void SummaryManager::Init() {
    State()._isOnce = false;
    // Either event may be the last to come, so both try to open, and CheckCloseBusiness turns away
    // the one that is too early.
    TimeFlowManager::Instance()->OnClose.Add(&Open);
    OrderManagerController::Instance()->CallEndEvent.Add(&Open);
    CreateView();
}

// A view that exists is kept. If the template or its component is missing, View stays null and the
// day's totals are still counted.
void SummaryManager::CreateView() {
    if (View()) return;
    const auto source = Engine::Template::Load(VIEW_PATH);
    if (!source) return;
    State()._view = Engine::Scene::Instantiate(source)->Get<SummaryView>();
    if (!View()) return;
    View()->Init(&OnConfirm);
    View()->Close();
}

void SummaryManager::Load() {
    State()._summary = {
        DataManager::Load(SummaryDataType::Customer, 0), DataManager::Load(SummaryDataType::SellFood, 0),
        DataManager::Load(SummaryDataType::Spending, 0.0f), DataManager::Load(SummaryDataType::Revenue, 0.0f)};
}

// The two counts drop the fraction of the amount, so 2.9 adds 2. A type without a total here is
// ignored.
void SummaryManager::Trigger(SummaryDataType type, float amount) {
    Summary& day = State()._summary;
    switch (type) {
        case SummaryDataType::Customer:
            return SetTotal(type, day.customerCount, day.customerCount + static_cast<int>(amount));
        case SummaryDataType::SellFood:
            return SetTotal(type, day.sellFoodCount, day.sellFoodCount + static_cast<int>(amount));
        case SummaryDataType::Spending:
            return SetTotal(type, day.totalSpending, day.totalSpending + amount);
        case SummaryDataType::Revenue:
            return SetTotal(type, day.totalRevenue, day.totalRevenue + amount);
        default:
            return;
    }
}

void SummaryManager::Reset() {
    Summary& day = State()._summary;
    SetTotal(SummaryDataType::Customer, day.customerCount, 0);
    SetTotal(SummaryDataType::SellFood, day.sellFoodCount, 0);
    SetTotal(SummaryDataType::Spending, day.totalSpending, 0.0f);
    SetTotal(SummaryDataType::Revenue, day.totalRevenue, 0.0f);
}

bool SummaryManager::CheckCloseBusiness() {
    return TimeFlowManager::Instance()->CheckClosingTime() &&
           StoreManager::Instance()->Store()->GetAllCounterInCustomerCount() <= 0 &&
           OrderManager::Instance()->GetOrderCount() <= 0;
}

void SummaryManager::Open() {
    if (IsOpen() || !View() || !CheckCloseBusiness()) return;
    // Set before the event, so that a listener calling Open again is turned back.
    State()._isOnce = true;
    OnOpenEvent()();
    // Has to come before the view opens, because the view reads the balance itself and should show
    // it after the charge.
    PayTax();
    const Summary& day = Totals();
    View()->Open(day.customerCount, day.sellFoodCount, day.totalSpending, day.totalRevenue, State()._tax);
}

void SummaryManager::PayTax() {
    GameManager& game = *GameManager::Instance();
    // Day indexes 0 and 1 pay nothing.
    if (game.GetDay() < TAX_DAY) return;
    // Worked out even when the day is already paid, because the view still shows it: revenue of
    // 250 gives 25.
    State()._tax = Totals().totalRevenue * TaxRate;
    // A game that was left with the summary up shows it again at its next start.
    if (Engine::Settings::GetInt(TaxPaidDayKey, -1) == game.GetDay()) return;
    Engine::Settings::SetInt(TaxPaidDayKey, game.GetDay());
    game.SetMoney(-State()._tax);
}

void SummaryManager::OnConfirm() {
    if (!View()) return;
    TimeFlowManager::Instance()->SkipToMorning();
    // Listeners can still read the day's totals here, and IsOpen is still true, as Reset and
    // OnClose come afterwards.
    OnConfirmEvent()();
    Reset();
    OnClose();
}

void SummaryManager::OnClose() {
    View()->Close();
    State()._isOnce = false;
}
