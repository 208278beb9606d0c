#include "app/types/GameTypes.h"

void AddKitchenTypes() {
    // One line a type: ADD_TYPE(Name);
}
