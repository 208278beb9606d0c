/*
 * Adds menu board arrows to the food count for the buy and set-price actions. After the base class
 * has set up the counting, it looks up each food's recipe level once, then points at the entries
 * that the player's level has reached, and checks again on each level-up.
 */
#include "tutorial/counting/FoodCountingTutorial.h"

#include "core/data/DataBase.h"
#include "core/data/Records.h"
#include "core/game/GameManager.h"
#include "core/store/Store.h"
#include "core/store/StoreManager.h"
#include "player/Player.h"
#include "player/guide/NavArrowManager.h"
#include "player/interaction/InteractableSprite.h"
#include "shop/board/MenuBoardGroup.h"

void FoodCountingTutorial::OnEnable() {
    CountingTutorial::OnEnable();
    if (IsComplete) return;
    _requiredLevels.clear();
    for (FoodType food : Types()) {
        const auto* recipe = Statics::DataBase::Get<Statics::RecipeData>(static_cast<int>(food));
        // A food without a recipe record counts as level 0, which keeps this list parallel to
        // Types(); CheckLevel uses one index for both.
        _requiredLevels.push_back(recipe ? recipe->requiredLevel : 0);
    }
    CheckLevel();
    GameManager::Instance()->OnPlayerLevelUp.Add(this, &FoodCountingTutorial::CheckLevel);
}

void FoodCountingTutorial::CheckLevel() {
    if (Action() != InteractionAction::Buy && Action() != InteractionAction::SetPrice) return;
    const MenuBoardGroup* board = StoreManager::Instance()->Store()->MenuBoard();
    if (!board || !IsInProgress()) return;
    for (size_t i = 0; i < _requiredLevels.size(); ++i) {
        if (_requiredLevels[i] > Player::Current()->GetLevel()) continue;
        InteractableSprite* entry = board->GetInteractableSprite(Types()[i]);
        if (NavArrowManager::Instance()->AddTarget(entry)) _interactableSprites.emplace_back(entry);
    }
}

void FoodCountingTutorial::CleanUp() {
    CountingTutorial::CleanUp();
    // The list is emptied before the removals, so a repeated clean-up finds no entries left to
    // remove.
    for (InteractableSprite* entry : std::exchange(_interactableSprites, {}))
        NavArrowManager::Instance()->RemoveTarget(entry);
    GameManager::Instance()->OnPlayerLevelUp.RemoveAll(this);
}
