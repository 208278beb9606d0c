#include "service/day/TutorialState.h"

bool IsTutorialRunning() {
    return false;
}
