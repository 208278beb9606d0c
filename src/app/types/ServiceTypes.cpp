#include "app/types/GameTypes.h"

void AddServiceTypes() {
    // One line a type: ADD_TYPE(Name);
}
