/*
 * Registers the component types of the grill, the fryer and the drink dispenser, so that data
 * files can name them. A component of one of these cookers that is not listed here is unknown to
 * the data.
 */
#include "app/types/GameTypes.h"
#include "kitchen/dispenser/DrinkDispenser.h"
#include "kitchen/dispenser/DrinkDispenserButton.h"
#include "kitchen/dispenser/DrinkDispenserInteract.h"
#include "kitchen/fryer/FryerContainer.h"
#include "kitchen/fryer/FryerInteract.h"
#include "kitchen/fryer/PotatoFryer.h"
#include "kitchen/fryer/PotatoWarmer.h"
#include "kitchen/fryer/PotatoWarmerInteract.h"
#include "kitchen/grill/Grill.h"
#include "kitchen/grill/GrillContainer.h"
#include "kitchen/grill/GrillInteract.h"
#include "kitchen/grill/PattyFridgeInteract.h"
#include "kitchen/grill/PattyPlacementHandler.h"

void AddCookerTypes() {
    ADD_TYPE(Grill);
    ADD_TYPE(GrillContainer);
    ADD_TYPE(GrillInteract);
    // GrillTimer, like FryerTimer below, has no header named after it and comes in through one of
    // the headers above.
    ADD_TYPE(GrillTimer);
    ADD_TYPE(PattyFridgeInteract);
    ADD_TYPE(PattyPlacementHandler);

    ADD_TYPE(FryerContainer);
    ADD_TYPE(FryerInteract);
    ADD_TYPE(FryerTimer);
    ADD_TYPE(PotatoFryer);
    ADD_TYPE(PotatoWarmer);
    ADD_TYPE(PotatoWarmerInteract);

    ADD_TYPE(DrinkDispenser);
    ADD_TYPE(DrinkDispenserButton);
    ADD_TYPE(DrinkDispenserInteract);
}
