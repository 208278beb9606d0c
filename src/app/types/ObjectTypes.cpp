#include "app/types/GameTypes.h"

void AddObjectTypes() {
    // One line a type: ADD_TYPE(Name);
}
