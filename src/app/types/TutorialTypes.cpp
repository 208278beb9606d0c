#include "app/types/GameTypes.h"

void AddTutorialTypes() {
    // One line a type: ADD_TYPE(Name);
}
