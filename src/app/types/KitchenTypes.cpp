/*
 * Registers the component types for food, ingredients and the cooking stand, together with the
 * boxes and fridges that hold ingredients. The grill, fryer and drink dispenser have their own
 * list in AddCookerTypes, and the trays are added by AddServiceTypes.
 */
#include "app/types/GameTypes.h"
#include "kitchen/RandomPositionGenerator.h"
#include "kitchen/food/Drink.h"
#include "kitchen/food/Food.h"
#include "kitchen/food/FoodInteract.h"
#include "kitchen/food/FoodManager.h"
#include "kitchen/food/FoodStorage.h"
#include "kitchen/food/FoodWarmer.h"
#include "kitchen/ingredients/Bread.h"
#include "kitchen/ingredients/Ingredient.h"
#include "kitchen/ingredients/IngredientContainer.h"
#include "kitchen/ingredients/IngredientObjectController.h"
#include "kitchen/ingredients/IngredientPiece.h"
#include "kitchen/ingredients/IngredientPiecesController.h"
#include "kitchen/ingredients/IngredientStorage.h"
#include "kitchen/stand/CookingContainerInteract.h"
#include "kitchen/stand/CookingFood.h"
#include "kitchen/stand/CookingFoodInteract.h"
#include "kitchen/stand/CookingStand.h"
#include "kitchen/stand/CookingStandContainer.h"
#include "kitchen/stand/CookingStandInteract.h"
#include "objects/boxes/IngredientBox.h"
#include "objects/boxes/IngredientBoxInteract.h"
#include "objects/fridges/BoxFridge.h"
#include "objects/fridges/Fridge.h"

void AddKitchenTypes() {
    // The text registered is the class name itself, so renaming a class here also renames it for
    // the data, and data that still uses the old name no longer matches.
    ADD_TYPE(RandomPositionGenerator);
    ADD_TYPE(Drink);
    ADD_TYPE(Food);
    ADD_TYPE(FoodInteract);
    ADD_TYPE(FoodManager);
    ADD_TYPE(FoodStorage);
    ADD_TYPE(FoodWarmer);
    ADD_TYPE(Bread);
    ADD_TYPE(Ingredient);
    ADD_TYPE(IngredientContainer);
    ADD_TYPE(IngredientObjectController);
    ADD_TYPE(IngredientPiece);
    ADD_TYPE(IngredientPiecesController);
    ADD_TYPE(IngredientStorage);
    ADD_TYPE(CookingContainerInteract);
    ADD_TYPE(CookingFood);
    ADD_TYPE(CookingFoodInteract);
    ADD_TYPE(CookingStand);
    ADD_TYPE(CookingStandContainer);
    ADD_TYPE(CookingStandInteract);
    // From here on the classes come from the objects folder. AddObjectTypes leaves them out, so
    // dropping them here would leave them unregistered.
    ADD_TYPE(IngredientBox);
    ADD_TYPE(IngredientBoxInteract);
    ADD_TYPE(BoxFridge);
    ADD_TYPE(Fridge);
}
