#include "app/types/GameTypes.h"

void AddCookerTypes() {
    // One line a type: ADD_TYPE(Name);
}
