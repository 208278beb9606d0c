#include "app/types/GameTypes.h"

void AddPlayerTypes() {
    // One line a type: ADD_TYPE(Name);
}
