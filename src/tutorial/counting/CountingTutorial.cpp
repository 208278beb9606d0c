/*
 * Turns all-time interaction totals into progress towards a required count for each target. Init
 * builds one listener and two count slots per target; enabling fills the slots from the totals or
 * the stored progress and subscribes the targets that still lack something. Each report then
 * passes through its listener to CheckCount, which stores the progress and completes the step once
 * all targets are there. Clean-up unsubscribes and resets the stored progress.
 */
#include "tutorial/counting/CountingTutorial.h"

#include <fmt/format.h>

#include "engine/storage/Settings.h"
#include "tutorial/TutorialManager.h"

namespace Settings = Engine::Settings;

void CountingTutorialBase::Init() {
    // The index is the deque's size before the insertion, so it matches the slots in both count
    // vectors. Subscriptions hold the listeners' addresses, which a deque keeps stable while it
    // grows at the end.
    for (const InteractionTarget& target : Targets())
        _listeners.emplace_back(this, static_cast<int>(_listeners.size()), target);
    _currentCounts.resize(_listeners.size());
    _initialCounts.resize(_listeners.size());
}

void CountingTutorialBase::OnEnable() {
    TutorialBase::OnEnable();
    TutorialManager& manager = *TutorialManager::Instance();
    if (_activeAllFurnitures) manager.ActivateAllFurnitures(true);
    _currentIndex = manager.GetCurrentIndex();

    for (Listener& listener : _listeners) {
        const int total = InteractionLogger::GetInteractionCount(_category, _action, listener.target);
        const int progress = _useCumulativeCounts ? total : std::max(Settings::GetInt(listener.Key()), 0);
        _currentCounts[listener.index] = progress;
        // With a total of 12 and a stored progress of 2 the baseline is 10, so a later total of 13
        // reads as 3. Cumulative counting gives a baseline of 0.
        _initialCounts[listener.index] = total - progress;
        Settings::SetInt(listener.Key(), progress);
        if (Remaining(listener.index) > 0)
            InteractionLogger::RegisterAction(_category, _action, listener.target, {}, {&listener, &Listener::Hear});
    }

    IsComplete = AllTypesCompleted();
    if (IsComplete)
        CompleteAsAlreadyDone();
    else
        UpdateTutorialMessage();
}

void CountingTutorialBase::CheckCount(int index, int newCount) {
    if (!IsInProgress()) return;
    Listener& listener = _listeners.at(index);
    _currentCounts[index] = newCount - _initialCounts[index];
    Settings::SetInt(listener.Key(), _currentCounts[index]);
    if (Remaining(index) == 0) StopListening(listener);

    if (AllTypesCompleted())
        CompleteTutorial();
    else if (Type() == TutorialType::Counting)
        UpdateTutorialMessage();
}

// With no targets this is true, so such a step completes as soon as it is enabled.
bool CountingTutorialBase::AllTypesCompleted() const {
    return std::ranges::all_of(_currentCounts, [this](int count) { return count >= _requiredCount; });
}

void CountingTutorialBase::UpdateTutorialMessage() const {
    std::string lines;
    for (const Listener& listener : _listeners) {
        if (!lines.empty()) lines += '\n';
        lines += fmt::format("{} {}: ({}/{})", Engine::EnumName(_action), listener.target.name,
                             _currentCounts[listener.index], _requiredCount);
    }
    ShowProgress(_currentIndex, lines, _isTutorial);
}

void CountingTutorialBase::CleanUp() {
    for (Listener& listener : _listeners) {
        StopListening(listener);
        // The key holds just the target's position, so another counting step reads the same one
        // and would otherwise start with this step's progress.
        Settings::SetInt(listener.Key(), 0);
    }
}

void CountingTutorialBase::StopListening(Listener& listener) const {
    InteractionLogger::UnregisterAction(_category, _action, listener.target, {}, {&listener, &Listener::Hear});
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
