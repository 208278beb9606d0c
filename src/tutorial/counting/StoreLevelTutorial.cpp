#include "tutorial/counting/StoreLevelTutorial.h"

#include <fmt/format.h>

#include "core/game/GameManager.h"
#include "engine/assets/Fields.h"
#include "player/Player.h"
#include "tutorial/TutorialManager.h"

void StoreLevelTutorial::OnEnable() {
    TutorialBase::OnEnable();
    _currentIndex = TutorialManager::Instance()->GetCurrentIndex();
    if (IsReached()) return CompleteAsAlreadyDone();
    GameManager::Instance()->OnPlayerLevelUp.Add(this, &StoreLevelTutorial::CheckLevel);
    UpdateTutorialMessage();
}

bool StoreLevelTutorial::IsReached() const {
    return Player::Current()->GetLevel() >= _requiredLevel - 1;
}

void StoreLevelTutorial::CheckLevel() {
    if (IsReached())
        CompleteTutorial();
    else
        UpdateTutorialMessage();
}

void StoreLevelTutorial::UpdateTutorialMessage() const {
    const int shownLevel = Player::Current()->GetLevel() + 1;
    ShowProgress(_currentIndex, fmt::format("Level up store : ({}/{})", shownLevel, _requiredLevel), false);
}

void StoreLevelTutorial::CleanUp() {
    GameManager::Instance()->OnPlayerLevelUp.RemoveAll(this);
}

void StoreLevelTutorial::Describe(Fields& fields) {
    TutorialBase::Describe(fields);
    fields("_requiredLevel", _requiredLevel);
}
