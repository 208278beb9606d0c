/*
 * Plays the front of the restaurant: it taps the sign, takes payments, serves tickets and reads
 * the day's summary. A payment starts in BeginPayment, which docks at a counter and taps the
 * customer's money, and goes on in TakePayment, which works out the amount from the counter's
 * figures and enters it on the calculator's cash or card keys. Progress is read back from the game
 * and not remembered here, so a payment that was left halfway can be taken up again.
 */
#include "playtest/skills/Serving.h"

#include <fmt/format.h>

#include "core/ui/InGameUI.h"
#include "core/ui/UIManager.h"
#include "engine/base/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Restaurant.h"
#include "playtest/skills/Walking.h"
#include "service/checkout/Calculator.h"
#include "service/checkout/Counter.h"
#include "service/checkout/Currency.h"
#include "service/customers/Customer.h"
#include "service/day/StoreOpenCloseHandler.h"
#include "service/day/SummaryManager.h"
#include "service/day/SummaryView.h"
#include "service/day/TimeFlowManager.h"
#include "service/dining/PickupDesk.h"
#include "service/orders/OrderManagerController.h"
#include "service/orders/OrderView.h"

namespace Playtest {
namespace {

Calculator& TheCalculator() {
    return *UIManager::InGameUI()->Calculator();
}

std::vector<Counter*> Counters() {
    return Standing<Counter>(FurnitureType::Counter);
}

void PressKey(Pilot& pilot, std::string_view layout, std::string_view key) {
    pilot.Press(TheCalculator().Object()->Find(layout)->Find(key)->Get<Engine::Button>());
}

int Cents(float dollars) {
    // Rounding matters, as a float difference can fall just short of a whole cent: 20 - 12.35
    // times 100 comes to about 764.9999, which a plain cast would turn into 764 instead of 765.
    return static_cast<int>(std::lround(dollars * 100));
}

/// The number in one of the summary's labels, without its colour tag, signs and words.
float Figure(std::string_view path) {
    const std::string text = SummaryManager::View()->Object()->Find(path)->Get<Engine::Label>()->Text();
    // The search starts behind a leading tag, so that digits in its colour code are not taken for
    // the figure. A text without digits leaves an empty view to parse, where substr would throw on
    // npos.
    const size_t start = text.find_first_of("0123456789", text.starts_with('<') ? text.find('>') : 0);
    const auto number = Engine::ParseFloat(std::string_view(text).substr(std::min(start, text.size())));
    if (!number) throw Stuck(fmt::format("the summary shows no number in '{}'", text));
    // Only a minus behind the dollar sign makes the figure negative: "$-4.50" gives -4.5, while
    // "-$4.50" gives 4.5.
    return text.find("$-") == std::string::npos ? *number : -*number;
}

} // namespace

bool CanOpenSign() {
    return !TheStore().IsOpen() && !TimeFlowManager::Instance()->CheckClosingTime();
}

void TapSign(Pilot& pilot) {
    // Clears the hands and leaves any station first, as the sign has to be walked to.
    FreeHands(pilot);
    SceneObject& sign = *TheStore().OpenCloseHandler()->Object();
    Reach(pilot, sign);
    pilot.Tap(sign);
}

void OpenSign(Pilot& pilot) {
    if (!CanOpenSign()) return;
    TapSign(pilot);
    pilot.WaitUntil([] { return !CanOpenSign(); }, 1, "the sign to open the store");
}

Counter* CounterWithPayer() {
    for (Counter* counter : Counters())
        if (counter->FirstCustomer() && counter->FirstCustomer()->IsOrdering()) return counter;
    return nullptr;
}

bool IsPaymentOpen() {
    return TheCalculator().IsCashShown() || TheCalculator().IsCardShown();
}

Counter& BeginPayment(Pilot& pilot, float patience) {
    if (Counters().empty()) throw Stuck("there is no counter to take a payment at");
    // Without a paying customer the first counter is chosen, and the wait below gives one time to
    // turn up there.
    Counter& counter = CounterWithPayer() ? *CounterWithPayer() : *Counters().front();
    // Returning before Dock lets Undock finish a payment through TakePayment. Docking here would
    // call FreeHands and so Undock again, without end.
    if (IsPaymentOpen()) return counter;

    Dock(pilot, counter);
    pilot.WaitUntil([&] { return counter.GetFirstCustomerCurrency() != nullptr; }, patience, "a customer to pay");
    SceneObject& money = *counter.GetFirstCustomerCurrency()->Object();
    // His hand has to come up from behind the counter first.
    pilot.Wait(0.4f);
    pilot.WaitUntil([&] { return pilot.PointOn(money).has_value(); }, 3, "the customer's money to come into view");
    pilot.Tap(money);
    pilot.WaitUntil(IsPaymentOpen, 1, "the calculator to open");
    return counter;
}

void GiveChange(Pilot& pilot, int cents) {
    // Takes the largest value that still fits, again and again: 765 cents become 500, 100, 100,
    // 50, 10 and 5, six presses in all. Zero or less presses nothing.
    for (const int value : {2000, 1000, 500, 100, 50, 25, 10, 5, 1})
        for (; cents >= value; cents -= value) PressKey(pilot, "Cash", Currency::PoolKey(static_cast<float>(value)));
}

void TypeAmount(Pilot& pilot, std::string_view keys) {
    for (const char key : keys)
        PressKey(pilot, "Card", key == '.' ? "Dot" : key == '<' ? "Back" : fmt::format("Digit {}", key));
}

void TakePayment(Pilot& pilot, float patience) {
    const Counter& counter = BeginPayment(pilot, patience);
    if (TheCalculator().IsCashShown()) {
        // Change left over from an earlier attempt is cleared first, because GiveChange counts
        // from zero.
        if (counter.CurrentChangeAmount() > 0) PressKey(pilot, "Cash", "Reset Change");
        GiveChange(pilot, Cents(counter.CurrentReceivedCash() - counter.CurrentTotalPrice()));
        PressKey(pilot, "Cash", "Confirm Cash");
    } else {
        // Presses the back key once for each character already typed, so "7.2" takes three before
        // the full price goes in. The price always has two decimals.
        TypeAmount(pilot, std::string(TheCalculator().CardInput().size(), '<'));
        TypeAmount(pilot, fmt::format("{:.2f}", counter.CurrentTotalPrice()));
        PressKey(pilot, "Card", "Confirm Card");
    }
    pilot.WaitUntil([] { return !IsPaymentOpen(); }, 1, "the payment to be accepted");
}

OrderView* ServableTicket() {
    const auto desks = Standing<PickupDesk>(FurnitureType::PickupDesk);
    // With no pickup desk standing, none_of is true as well, and there is no ticket to serve.
    if (std::ranges::none_of(desks, &PickupDesk::GetEmptyTray)) return nullptr;
    return OrderManagerController::Instance()->GetEnabledOrderView();
}

void ServeTicket(Pilot& pilot) {
    const OrderView* ticket = ServableTicket();
    if (!ticket) throw Stuck("no ticket can be served");
    // The order is noted before the tap, since the sign of success is that this ticket no longer
    // shows it. The presses stop as soon as that happens, so a retry does not serve whatever order
    // the ticket shows next.
    const OrderPtr order = ticket->Order();
    const auto* button = ticket->Get<Engine::Button>();
    // A ticket that is sliding can get out from under the finger, or lie beneath its neighbour.
    pilot.Await([&] { return !Engine::Tweens::IsAnimating(ticket) && pilot.CanPress(button); }, 3);
    for (int tries = 0; tries < 3 && ticket->Order() == order; ++tries) pilot.Press(button);
    if (ticket->Order() == order) throw Stuck("a tap on a lit ticket did not serve it");
}

bool IsSummaryShown() {
    return SummaryManager::IsOpen();
}

DayFigures ReadSummary() {
    if (!IsSummaryShown()) throw Stuck("the summary is not up");
    const auto row = [](std::string_view name) { return Figure(fmt::format("Window/Board/{}/Value", name)); };
    return {.day = static_cast<int>(Figure("Window/Banner/Day")),
            .served = static_cast<int>(Figure("Window/Customers/Value")),
            .sold = static_cast<int>(Figure("Window/Sold/Value")),
            .revenue = row("Revenue"),
            .spending = row("Spending"),
            .tax = row("Tax"),
            .money = row("Balance")};
}

DayFigures ConfirmSummary(Pilot& pilot) {
    // The figures have to be read before the press, as ReadSummary throws once the summary is
    // closed.
    const DayFigures figures = ReadSummary();
    pilot.Press("Window/Next Day");
    pilot.WaitUntil([] { return !IsSummaryShown(); }, 1, "the summary to close");
    return figures;
}

} // namespace Playtest
