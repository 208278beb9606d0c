#include "service/day/TutorialState.h"

#include "tutorial/TutorialManager.h"

// Asks the TutorialManager singleton on each call and keeps no state here.
bool IsTutorialRunning() {
    return TutorialManager::Instance()->IsProcessingTutorial();
}
