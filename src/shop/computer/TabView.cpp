/*
 * Fades a tab's panel in and hides it at once on closing, and switches the card lists of its
 * sub-tabs. Each change first kills the running tween on the same group, so an old fade can't go
 * on writing over the new state.
 */
#include "shop/computer/TabView.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "shop/computer/Helper.h"

namespace Tweens = Engine::Tweens;

namespace Game::Computer {
namespace {

constexpr float FADE_SECONDS = 0.5f;

} // namespace

void TabView::ViewComponent::Show(bool isChosen) const {
    SetColor(Image, isChosen ? Helper::ACTIVE_SUB_VIEW_COLOR : Helper::INACTIVE_SUB_VIEW_COLOR);
    // SetShown accepts a missing group, but the kill is guarded here.
    if (Group) Tweens::Kill(Group);
    SetShown(Group, isChosen);
}

void TabView::ViewComponent::DescribeAs(Fields& fields, const char* group, const char* parent, const char* image,
                                        const char* toggle) {
    fields(group, Group);
    fields(parent, RectTransform);
    fields(image, Image);
    fields(toggle, Toggle);
}

void TabView::Open() {
    // The lambdas capture the group itself rather than this view.
    Engine::UiGroup* group = _group;
    Tweens::Kill(group);
    // Starts from the current alpha, so reopening halfway through a fade goes on from there.
    Tweens::To(
        group, [group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, 1.0f, FADE_SECONDS)
        .OnComplete([group] { group->SetTakesTouches(true); });
}

void TabView::Close() {
    // Without this, a fade cut short by closing would still finish and let the hidden panel take
    // touches.
    Tweens::Kill(_group);
    _group->SetShown(false);
}

void TabView::Describe(Fields& fields) {
    // Required, because Open and Close use the group without a null check.
    fields.Required("_group", _group);
}

} // namespace Game::Computer
