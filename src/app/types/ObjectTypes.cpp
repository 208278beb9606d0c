/*
 * Registers the component types for boxes, furniture and the placing of furniture. Ingredient
 * boxes and fridges, though their headers sit in the same folders, are added by AddKitchenTypes
 * instead.
 */
#include "app/types/GameTypes.h"
#include "objects/boxes/BoxInteract.h"
#include "objects/boxes/BoxMove.h"
#include "objects/boxes/BoxSpawnManager.h"
#include "objects/boxes/FurnitureBox.h"
#include "objects/boxes/FurnitureBoxInteract.h"
#include "objects/boxes/Packaging.h"
#include "objects/furniture/AnimationController.h"
#include "objects/furniture/EnterableInteract.h"
#include "objects/furniture/OpenCloseFurniture.h"
#include "objects/furniture/Shelf.h"
#include "objects/furniture/TrashCan.h"
#include "objects/placement/AreaManager.h"
#include "objects/placement/FurnitureArea.h"
#include "objects/placement/FurnitureInteract.h"
#include "objects/placement/FurnitureMove.h"
#include "objects/placement/FurnitureRotate.h"

void AddObjectTypes() {
    // The list is alphabetical and does not follow the includes. A new component needs both its
    // header above and a line here, since including a header registers nothing.
    ADD_TYPE(AnimationController);
    ADD_TYPE(AreaManager);
    ADD_TYPE(BoxInteract);
    ADD_TYPE(BoxMove);
    ADD_TYPE(BoxSpawnManager);
    ADD_TYPE(EnterableInteract);
    ADD_TYPE(FurnitureArea);
    ADD_TYPE(FurnitureBox);
    ADD_TYPE(FurnitureBoxInteract);
    ADD_TYPE(FurnitureInteract);
    ADD_TYPE(FurnitureMove);
    ADD_TYPE(FurnitureRotate);
    ADD_TYPE(OpenCloseFurniture);
    ADD_TYPE(Packaging);
    ADD_TYPE(Shelf);
    ADD_TYPE(TrashCan);
}
