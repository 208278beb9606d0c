/*
 * Starts a batch when the cook button is tapped and keeps the button in step with whether a batch
 * may start. Refusal holds the conditions, and both the tap and the button's state ask it, so the
 * two agree. The cooking itself is left to BeginCooking in the derived class.
 */
#include "kitchen/station/CookTimer.h"

#include <fmt/format.h>

#include "core/save/InteractionLogger.h"
#include "core/ui/UIManager.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/assets/Fields.h"
#include "engine/input/Haptics.h"
#include "kitchen/station/Cooker.h"
#include "kitchen/station/CookerContainer.h"

void CookTimer::Describe(Fields& fields) {
    Timer::Describe(fields);
    fields("index", index);
    _button.Describe(fields);
    fields.Operation("Cook", this, &CookTimer::Cook);
    fields.Operation("PlayCookingSound", this, &CookTimer::PlayCookingSound);
}

void CookTimer::OnEnable() {
    OnStartTimer.Add(this, &CookTimer::ChangeCategoryTypeToMain);
    UpdateButtonStatus();
}

void CookTimer::OnDisable() {
    OnStartTimer.Remove(this, &CookTimer::ChangeCategoryTypeToMain);
}

void CookTimer::Cook() {
    Engine::Haptics::Tap();
    if (!Container()) return;

    const char* refusal = Refusal();
    // Either message gets the number counted from 1, so index 0 is shown as 1.
    Util::SimpleTM::SimpleToastMessage::Show(
        fmt::format(fmt::runtime(refusal ? refusal : _messages.started), index + 1));
    if (refusal) return;

    StartTimer();
    BeginCooking();
    UIManager::EnableButton(false, UIManager::InGameUI()->CookButton());
    // Comes after the start, so that the button reflects the batch now under way.
    UpdateButtonStatus();
    InteractionLogger::LogInteraction(InteractionCategory::Furniture, InteractionAction::Use, Station()->Type());
}

// The order decides which message wins: a running batch first, then cooked food still in place,
// then an empty container. Station() is used unchecked, so callers test Container() first.
const char* CookTimer::Refusal() const {
    if (IsCooking()) return _messages.alreadyCooking;
    if (!Station()->CheckForPlacement(index)) return _messages.notCleared;
    return Station()->GetIngredientCount(index) == 0 ? _messages.empty : nullptr;
}

bool CookTimer::CanButtonCook() const {
    return Container() && !Refusal();
}

void CookTimer::ChangeCategoryTypeToMain() {
    Container()->SetCategoryType(IngredientCategoryType::Main);
}

void CookTimer::PlayCookingSound() {
    Station()->PlayAudioClip(0, true);
}

CookerContainer* CookTimer::Container() const {
    return Station() ? Station()->ContainerAt(index) : nullptr;
}
