#include "app/types/GameTypes.h"

void AddCoreTypes() {
    // One line a type: ADD_TYPE(Name);
}
