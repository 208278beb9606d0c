#include "app/types/GameTypes.h"

void AddShopTypes() {
    // One line a type: ADD_TYPE(Name);
}
