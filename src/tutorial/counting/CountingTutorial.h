#pragma once

#include <deque>

#include "core/save/InteractionLogger.h"
#include "engine/assets/Fields.h"
#include "tutorial/TutorialBase.h"

/// What `CountingTutorial` does, whatever its targets' type: it waits until an action has been counted often enough
/// for each target, and keeps the progress over a restart.
class CountingTutorialBase : public TutorialBase {
public:
    /// Every target was complete when the step was enabled.
    bool IsComplete = false;

    InteractionCategory Category() const { return _category; }
    InteractionAction Action() const { return _action; }
    /// How many more times the action is needed for the target at that position.
    int Remaining(int index) const { return std::max(_requiredCount - _currentCounts.at(index), 0); }

    /// Hears the new all-time count of the target at that position.
    virtual void CheckCount(int index, int newCount);
    void UpdateTutorialMessage() const;
    bool AllTypesCompleted() const;

    void Init() override;
    void Describe(Fields& fields) override;

protected:
    virtual std::vector<InteractionTarget> Targets() const = 0;

    void OnEnable() override;
    void CleanUp() override;

private:
    /// Hears the counted actions of one target.
    struct Listener : Engine::Tracked {
        Listener(CountingTutorialBase* step, int index, InteractionTarget target)
            : step(step), index(index), target(target) {}

        void Hear(int count) { step->CheckCount(index, count); }
        std::string Key() const { return "Tutorial_Action_" + std::to_string(index); }

        CountingTutorialBase* step;
        int index;
        InteractionTarget target;
    };

    void StopListening(Listener& listener) const;

    int _requiredCount = 5;
    InteractionCategory _category = InteractionCategory::None;
    InteractionAction _action = InteractionAction::None;
    /// What was done before the step began counts too.
    bool _useCumulativeCounts = false;
    bool _activeAllFurnitures = false;
    bool _isTutorial = true;

    // One entry for each target.
    std::deque<Listener> _listeners;
    std::vector<int> _currentCounts;
    /// The all-time counts that stand for no progress.
    std::vector<int> _initialCounts;

    int _currentIndex = 0;
};

/// A counting step whose targets are members of the enumeration T.
template <class T>
class CountingTutorial : public CountingTutorialBase {
public:
    const std::vector<T>& Types() const { return _types; }

    void Describe(Fields& fields) override {
        CountingTutorialBase::Describe(fields);
        fields("_types", _types);
    }

private:
    std::vector<InteractionTarget> Targets() const override { return {_types.begin(), _types.end()}; }

    std::vector<T> _types;
};

class FurnitureCountingTutorial : public CountingTutorial<FurnitureType> {};
