#include "app/types/GameTypes.h"

void AddHudTypes() {
    // One line a type: ADD_TYPE(Name);
}
