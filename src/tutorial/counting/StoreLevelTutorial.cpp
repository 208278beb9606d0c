/*
 * Compares the player's level with a required one, at the start and on each level-up, and
 * completes the step when it is reached. A level that was reached beforehand ends the step before
 * it subscribes or shows a message.
 */
#include "tutorial/counting/StoreLevelTutorial.h"

#include <fmt/format.h>

#include "core/game/GameManager.h"
#include "engine/assets/Fields.h"
#include "player/Player.h"
#include "tutorial/TutorialManager.h"

void StoreLevelTutorial::OnEnable() {
    TutorialBase::OnEnable();
    _currentLevel = Player::Current()->GetLevel();
    _currentIndex = TutorialManager::Instance()->GetCurrentIndex();
    if (IsReached()) return CompleteAsAlreadyDone();
    GameManager::Instance()->OnPlayerLevelUp.Add(this, &StoreLevelTutorial::CheckLevel);
    UpdateTutorialMessage();
}

void StoreLevelTutorial::CheckLevel() {
    _currentLevel = Player::Current()->GetLevel();
    if (IsReached())
        CompleteTutorial();
    else
        UpdateTutorialMessage();
}

void StoreLevelTutorial::UpdateTutorialMessage() const {
    // Levels are stored from 0 and shown from 1: a stored 2 against a required 4 reads (3/4).
    ShowProgress(_currentIndex, fmt::format("Level up store : ({}/{})", _currentLevel + 1, _requiredLevel), false);
}

void StoreLevelTutorial::CleanUp() {
    GameManager::Instance()->OnPlayerLevelUp.RemoveAll(this);
}

void StoreLevelTutorial::Describe(Fields& fields) {
    TutorialBase::Describe(fields);
    fields("_requiredLevel", _requiredLevel);
}
