/*
 * Gives each developer button one call on a manager or on the settings store. The game values go
 * through GameManager's setters with fixed amounts, so what an amount does to the current value is
 * decided there.
 */
#include "devtools/CheatManager.h"

#include "core/game/GameManager.h"
#include "engine/assets/Fields.h"
#include "engine/storage/Settings.h"
#include "tutorial/TutorialManager.h"

void CheatManager::AddMoney() {
    GameManager::Instance()->SetMoney(1000);
}

void CheatManager::AddEnergy() {
    GameManager::Instance()->SetEnergy(100);
}

void CheatManager::AddLevel() {
    GameManager::Instance()->SetLevel(1);
}

void CheatManager::AddExp() {
    GameManager::Instance()->SetExp(10);
}

void CheatManager::DeleteAllDatas() {
    Engine::Settings::DeleteAllForNextStart();
}

void CheatManager::SkipTutorial() {
    TutorialManager::Instance()->SkipTutorial();
}

void CheatManager::Describe(Fields& fields) {
    // The operation's name is a separate string, so renaming a method leaves the name under which
    // it is offered as it was.
    fields.Operation("AddMoney", this, &CheatManager::AddMoney);
    fields.Operation("AddEnergy", this, &CheatManager::AddEnergy);
    fields.Operation("AddLevel", this, &CheatManager::AddLevel);
    fields.Operation("AddExp", this, &CheatManager::AddExp);
    fields.Operation("DeleteAllDatas", this, &CheatManager::DeleteAllDatas);
    fields.Operation("SkipTutorial", this, &CheatManager::SkipTutorial);
}
