#pragma once

#include "core/common/Enums.h"

class IngredientContainer;

/// How a docked cook gets raw ingredients out of the fridges that hold them loose.
namespace RawSupply {

/// The first container of the store's patty fridges with a raw one of that type. Box fridges have none.
IngredientContainer* FindInFridges(IngredientType type);

/// Moves the first ingredient that is not carried already into the hands. False when nothing was taken.
bool TakeFrom(IngredientContainer& container, bool isEnableTrigger);

} // namespace RawSupply
