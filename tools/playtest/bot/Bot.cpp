/*
 * Plays the restaurant one chore at a time. PlayDays and PlayFor repeat DoChore, which runs
 * DoMostUrgent inside Attempt, so that a chore that gets stuck is dropped and the next is chosen
 * afresh. In DoMostUrgent the order of the checks is the priority, and a helper that returns true
 * has used up the turn. Confirmed summaries collect in _days, which is how PlayDays knows that a
 * day is over.
 */
#include "playtest/bot/Bot.h"

#include <fmt/core.h>

#include "engine/base/Error.h"
#include "engine/scene/Time.h"
#include "playtest/bot/Buying.h"
#include "playtest/bot/Cooking.h"
#include "playtest/bot/Guided.h"
#include "playtest/bot/Pantry.h"
#include "playtest/bot/Tidying.h"
#include "playtest/skills/Handling.h"
#include "service/checkout/Counter.h"
#include "service/day/TimeFlowManager.h"
#include "service/orders/OrderManager.h"

using namespace Engine;

namespace Playtest {
namespace {

/// More paid orders than this are not taken on while there is cooking to do.
constexpr int MostOpenOrders = 6;
// In game seconds, from one confirmed summary to the next.
constexpr float LongestDay = 1500;
// Counted within FailureMemory. Failures at 0, 40, 80 and 130 s are tolerated, as the first is
// forgotten by the last; a fourth at 85 s is thrown on.
constexpr size_t MostFailures = 4;
constexpr float FailureMemory = 90;

bool IsClosingTime() {
    return TimeFlowManager::Instance()->CheckClosingTime();
}

} // namespace

std::vector<DayFigures> Bot::PlayDays(int count) {
    _days.clear();
    while (std::ssize(_days) < count) {
        size_t confirmed = _days.size();
        // Each day gets a limit of its own. It is checked only between chores, so a chore under
        // way is not cut off by it.
        for (double end = Time::PreciseNow() + LongestDay; _days.size() == confirmed; DoChore())
            if (Time::PreciseNow() > end)
                throw Stuck(fmt::format(
                    "the day does not end: {} paid orders wait, {} customers queue, and there is ${:.2f}",
                    OrderManager::Instance()->GetOrderCount(), TheStore().GetAllCounterInCustomerCount(), Cash()));
    }
    return _days;
}

void Bot::PlayFor(float seconds) {
    // The loop ends by the TimeUp that a frame throws at the deadline; Attempt does not catch it.
    _pilot.For(seconds, [this] {
        while (true) DoChore();
    });
}

void Bot::DoChore() {
    Attempt([this] { DoMostUrgent(); });
}

// Only Stuck is forgiven. DeadEnd and TimeUp are not derived from it and pass straight through.
void Bot::Attempt(const std::function<void()>& move) {
    bool summaryWasUp = IsSummaryShown();
    try {
        _pilot.LiftAll();
        move();
    } catch (const Stuck& stuck) {
        _pilot.LiftAll();
        // The summary came up during the move and explains the failure, so it is not counted. If
        // it was up before, the failure counts.
        if (IsSummaryShown() && !summaryWasUp) return;
        Warn(fmt::format("at {:.0f} s the bot starts over: {}", Time::Now(), stuck.what()));
        std::erase_if(_failures, [](double time) { return Time::PreciseNow() - time > FailureMemory; });
        _failures.push_back(Time::PreciseNow());
        if (_failures.size() >= MostFailures) throw;
    }
    // Lets time pass even if the move ran no frame; otherwise PlayFor might never come to its
    // deadline.
    _pilot.Frame();
}

void Bot::DoMostUrgent() {
    if (IsSummaryShown()) {
        CloseWindows(_pilot);
        _days.push_back(ConfirmSummary(_pilot));
        return;
    }
    if (!CurrentLesson().empty()) return FollowLesson(_pilot);
    if (CloseWindows(_pilot) || Serve()) return;

    // A payment in hand comes first, and so does the rest of the queue while the player is at the counter.
    const Counter* counter = CounterWithPayer();
    // With 5 open orders a docked bot takes the next payment; with 6 it only finishes one already
    // open. The later Checkout ignores the limit, as by then CookOrders has found nothing to do.
    bool canTakeOn = OrderManager::Instance()->GetOrderCount() < MostOpenOrders;
    if (counter && (IsPaymentOpen() || (canTakeOn && IsDockedAt(*counter))) && Checkout()) return;

    // Mornings are free: the clock stands still until the sign is turned.
    bool morning = TimeFlowManager::Instance()->IsTimePaused() && !IsClosingTime();
    if (EmptyHands(_pilot) || PlaceDeliveredFurniture(_pilot)) return;
    if (morning && (BuyStock(_pilot) || Grow(_pilot) || Prepare(_pilot) || PutBoxesAway(_pilot))) return;
    if (Open() || CookOrders(_pilot) || BuyWhatOrdersLack(_pilot) || Checkout()) return;
    // The morning's list again for a running day, but without Grow: recipes, furniture and
    // upgrades are bought only in the morning.
    if (!IsClosingTime() && (BuyStock(_pilot) || Prepare(_pilot) || PutBoxesAway(_pilot))) return;
    // BuyWhatOrdersLack has just bought nothing, and with nobody queueing no more money will come
    // in, so waiting would not help.
    if (IsClosingTime() && TheStore().GetAllCounterInCustomerCount() == 0 && !WhatOrdersLack().empty())
        throw DeadEnd(fmt::format("a paid order lacks an ingredient, and there is only ${:.2f}", Cash()));
    Idle();
}

// Like Serve and Open, it looks before it acts: false means that nothing was touched and the next
// check may have the turn.
bool Bot::Checkout() {
    if (!CounterWithPayer()) return false;
    TakePayment(_pilot);
    return true;
}

bool Bot::Serve() {
    if (!ServableTicket()) return false;
    ServeTicket(_pilot);
    return true;
}

bool Bot::Open() {
    if (!CanOpenSign()) return false;
    OpenSign(_pilot);
    return true;
}

void Bot::Idle() {
    auto counters = Standing<Counter>(FurnitureType::Counter);
    // Waiting at the first counter pays off, because a docked bot takes payments ahead of its
    // other work.
    if (OrderManager::Instance()->GetOrderCount() == 0 && !counters.empty() && !IsDockedAt(*counters.front()))
        Dock(_pilot, *counters.front());
    _pilot.Wait(0.25f);
}

} // namespace Playtest
