/*
 * Moves and fades one message box between fixed stops. Show runs a routine that slides in, holds
 * and slides out over many frames, while Display and Hide jump straight to a stop. Those two do
 * not end a running Show, which would go on moving the box, so a view should be used in one way or
 * the other.
 */
#include "core/ui/toast/SimpleToastMessageItemView.h"

#include "core/ui/toast/SimpleToastMessageSettings.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace Util::SimpleTM {
namespace {

constexpr float SLIDE_SECONDS = 0.25f;
constexpr float HOLD_SECONDS = 2;

} // namespace

void SimpleToastMessageItemView::Init(const SimpleToastMessageSettings& settings) {
    if (settings._bgSprite) _imageBg->SetSprite(settings._bgSprite);
    _imageBg->SetColor(settings._bgColor);
    _message->SetFont(settings._fontAsset);
    _message->SetOutline(settings._fontMaterial);
}

void SimpleToastMessageItemView::Show(const std::string& message, Action<> onComplete) {
    _message->SetText(message);
    // Ended first, or two routines would move the same box in turn.
    _coShow.Stop();
    _coShow = StartRoutine(ShowRoutine(std::move(onComplete)));
}

void SimpleToastMessageItemView::Display(const std::string& message) {
    _message->SetText(message);
    MoveTo(REST);
}

void SimpleToastMessageItemView::Hide() {
    MoveTo(GONE);
}

Routine SimpleToastMessageItemView::ShowRoutine(Action<> onComplete) {
    co_await Slide(START, REST);
    co_await Engine::WaitForSeconds(HOLD_SECONDS);
    co_await Slide(REST, GONE);
    onComplete();
}

Routine SimpleToastMessageItemView::Slide(Stop from, Stop to) {
    for (float elapsed = 0; elapsed < SLIDE_SECONDS; elapsed += Engine::Time::Delta()) {
        const float t = elapsed / SLIDE_SECONDS;
        // Halfway in, at 0.125 of 0.25 seconds, the alpha from START to REST is 0.5, while the
        // height depends on what the curve gives for 0.5.
        MoveTo({Engine::Lerp(from.y, to.y, _curve.Evaluate(t)), Engine::Lerp(from.alpha, to.alpha, t)});
        co_await Engine::NextFrame();
    }
    // The loop ends before t reaches 1, so the last step to the exact stop is made here.
    MoveTo(to);
}

void SimpleToastMessageItemView::MoveTo(Stop stop) {
    _rtfSelf->SetAnchoredPosition({0, stop.y});
    _canvasGroup->SetAlpha(stop.alpha);
}

void SimpleToastMessageItemView::Describe(Fields& fields) {
    fields.Required("_imageBg", _imageBg);
    fields.Required("_message", _message);
    fields.Required("_canvasGroup", _canvasGroup);
    fields.Required("_rtfSelf", _rtfSelf);
    fields("_curve", _curve);
}

} // namespace Util::SimpleTM
