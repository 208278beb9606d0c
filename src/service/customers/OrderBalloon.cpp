/*
 * Shows growing dots while the customer decides and swaps them for food icons once the order is
 * known. Enabling the object starts the dots and disabling it stops them. The dots hide the icons
 * as they begin, so Order belongs after PlayOrdering.
 */
#include "service/customers/OrderBalloon.h"

#include "core/game/Yielders.h"
#include "engine/assets/Fields.h"
#include "engine/render/WorldSprite.h"
#include "engine/ui/Label.h"
#include "service/orders/Order.h"
#include "shop/computer/Helper.h"

namespace {
constexpr float SecondsPerDot = 0.5f;
constexpr int MaxDots = 3;
} // namespace

void OrderBalloon::Describe(Fields& fields) {
    fields.Required("_renderers", _renderers);
    fields.Required("_rendererTransforms", _rendererTransforms);
    fields.Required("_orderingText", _orderingText);
    fields("ORDERING_TIME", ORDERING_TIME);
    fields("_sortPositions", _sortPositions);
}

void OrderBalloon::PlayOrdering() {
    Object()->SetActive(true);
    // Needed when the balloon is already active, as OnEnable does not run then.
    StartOrderingRoutine();
}

void OrderBalloon::StartOrderingRoutine() {
    _updateRoutine.Stop();
    _updateRoutine = StartRoutine(UpdateTextRoutine(nullptr));
}

Routine OrderBalloon::UpdateTextRoutine(Action<> completion) {
    for (Engine::WorldSprite* icon : _renderers) icon->SetEnabled(false);
    _orderingText->Object()->SetActive(true);
    // With 2 seconds in all and 0.5 per dot, steps 0 to 3 show one, two, three and again one dot.
    for (int step = 0; static_cast<float>(step) * SecondsPerDot < ORDERING_TIME; ++step) {
        _orderingText->SetText(_stringBuilder.assign(step % MaxDots + 1, '.'));
        co_await Yielders::WaitForSeconds(SecondsPerDot);
    }
    completion();
}

void OrderBalloon::Order(const ::Order& order) {
    _orderingText->Object()->SetActive(false);
    const auto foods = order.SortedFoods();
    // The table has three rows, so at most three foods are shown. Two foods use row 1, by default
    // at x -0.05 and 0.178; with none, no row is read.
    const size_t count = std::min({foods.size(), _renderers.size(), _rendererTransforms.size(), _sortPositions.size()});
    for (size_t i = 0; i < count; ++i) {
        const Vec3 place = _rendererTransforms[i]->LocalPosition();
        _rendererTransforms[i]->SetLocalPosition({_sortPositions[count - 1][i], place.y, place.z});
        _renderers[i]->SetSprite(Game::Computer::Helper::GetSprite(foods[i]));
        _renderers[i]->SetEnabled(true);
    }
}

void OrderBalloon::Close() {
    Object()->SetActive(false);
}
