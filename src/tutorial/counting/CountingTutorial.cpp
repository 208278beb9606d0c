#include "tutorial/counting/CountingTutorial.h"

#include <fmt/format.h>

#include "engine/storage/Settings.h"
#include "tutorial/TutorialManager.h"

namespace Settings = Engine::Settings;

void CountingTutorialBase::Init() {
    for (const InteractionTarget& target : Targets())
        _counters.emplace_back(this, static_cast<int>(_counters.size()), target);
}

void CountingTutorialBase::OnEnable() {
    TutorialBase::OnEnable();
    TutorialManager& manager = *TutorialManager::Instance();
    if (_activeAllFurnitures) manager.ActivateAllFurnitures(true);
    _currentIndex = manager.GetCurrentIndex();

    for (Counter& counter : _counters) {
        const int total = InteractionLogger::GetInteractionCount(_category, _action, counter.target);
        counter.current = _useCumulativeCounts ? total : std::max(Settings::GetInt(counter.Key()), 0);
        counter.initial = total - counter.current;
        Settings::SetInt(counter.Key(), counter.current);
        if (Remaining(counter.index) > 0)
            InteractionLogger::RegisterAction(_category, _action, counter.target, {}, {&counter, &Counter::Hear});
    }

    IsComplete = AllTypesCompleted();
    if (IsComplete)
        CompleteAsAlreadyDone();
    else
        UpdateTutorialMessage();
}

void CountingTutorialBase::CheckCount(int index, int newCount) {
    if (!IsInProgress()) return;
    Counter& counter = _counters.at(index);
    counter.current = newCount - counter.initial;
    Settings::SetInt(counter.Key(), counter.current);
    if (Remaining(index) == 0) StopListening(counter);

    if (AllTypesCompleted())
        CompleteTutorial();
    else if (Type() == TutorialType::Counting)
        UpdateTutorialMessage();
}

bool CountingTutorialBase::AllTypesCompleted() const {
    return std::ranges::all_of(_counters, [this](const Counter& counter) { return Remaining(counter.index) == 0; });
}

void CountingTutorialBase::UpdateTutorialMessage() const {
    std::string lines;
    for (const Counter& counter : _counters) {
        if (!lines.empty()) lines += '\n';
        lines += fmt::format("{} {}: ({}/{})", Engine::EnumName(_action), counter.target.name, counter.current,
                             _requiredCount);
    }
    ShowProgress(_currentIndex, lines, _isTutorial);
}

void CountingTutorialBase::CleanUp() {
    for (Counter& counter : _counters) {
        StopListening(counter);
        Settings::SetInt(counter.Key(), 0);
    }
}

void CountingTutorialBase::StopListening(Counter& counter) const {
    InteractionLogger::UnregisterAction(_category, _action, counter.target, {}, {&counter, &Counter::Hear});
}

void CountingTutorialBase::Describe(Fields& fields) {
    TutorialBase::Describe(fields);
    fields("_requiredCount", _requiredCount);
    fields("_category", _category);
    fields("_action", _action);
    fields("_useCumulativeCounts", _useCumulativeCounts);
    fields("_activeAllFurnitures", _activeAllFurnitures);
    fields("_isTutorial", _isTutorial);
}
