/*
 * Hands its target types to the tutorial manager as the buyable ingredients when a buying step
 * starts during the tutorial, and replaces them with an empty list on clean-up.
 */
#include "tutorial/counting/IngredientCountingTutorial.h"

#include "tutorial/TutorialManager.h"

void IngredientCountingTutorial::OnEnable() {
    CountingTutorial::OnEnable();
    TutorialManager& manager = *TutorialManager::Instance();
    if (Action() == InteractionAction::Buy && manager.IsProcessingTutorial()) manager.SetBuyableIngredients(Types());
}

void IngredientCountingTutorial::CleanUp() {
    CountingTutorial::CleanUp();
    TutorialManager::Instance()->SetBuyableIngredients({});
}
