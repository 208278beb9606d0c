#include "service/customers/OrderBalloon.h"

#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "service/orders/Order.h"
#include "shop/computer/Helper.h"

namespace {
constexpr float SecondsPerDot = 0.5f;
constexpr int MaxDots = 3;
} // namespace

void OrderBalloon::Describe(Fields& fields) {
    fields.Required("_renderers", _renderers);
    fields.Required("_orderingText", _orderingText);
    fields("ORDERING_TIME", ORDERING_TIME);
    fields("_sortPositions", _sortPositions);
}

void OrderBalloon::PlayOrdering() {
    Object()->SetActive(true);
    StartOrderingRoutine();
}

void OrderBalloon::StartOrderingRoutine() {
    _updateRoutine.Stop();
    _updateRoutine = StartRoutine(UpdateTextRoutine(nullptr));
}

Routine OrderBalloon::UpdateTextRoutine(Action<> completion) {
    for (Engine::SpriteRenderer* icon : _renderers) icon->SetEnabled(false);
    _orderingText->Object()->SetActive(true);
    for (int step = 0; static_cast<float>(step) * SecondsPerDot < ORDERING_TIME; ++step) {
        _orderingText->SetText(std::string(step % MaxDots + 1, '.'));
        co_await Engine::WaitForSeconds(SecondsPerDot);
    }
    completion();
}

void OrderBalloon::Order(const ::Order& order) {
    _orderingText->Object()->SetActive(false);
    const auto foods = order.SortedFoods();
    const size_t count = std::min({foods.size(), _renderers.size(), _sortPositions.size()});
    for (size_t i = 0; i < count; ++i) {
        Engine::SpriteRenderer& icon = *_renderers[i];
        const Vec3 place = icon.Object()->LocalPosition();
        icon.Object()->SetLocalPosition({_sortPositions[count - 1][i], place.y, place.z});
        icon.SetSprite(Game::Computer::Helper::GetSprite(foods[i]));
        icon.SetEnabled(true);
    }
}

void OrderBalloon::Close() {
    Object()->SetActive(false);
}
