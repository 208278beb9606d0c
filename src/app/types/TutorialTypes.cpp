/*
 * Registers the tutorial manager and its view, the kinds of tutorial step, and the developer
 * tools. Several classes share a header with others, so the includes and the list do not match one
 * to one.
 */
#include "app/types/GameTypes.h"
#include "devtools/AuthoringAids.h"
#include "devtools/CheatManager.h"
#include "devtools/CheatUI.h"
#include "devtools/SpawnCheats.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/actions/ClickObjectTutorial.h"
#include "tutorial/actions/CookingPlaceTutorial.h"
#include "tutorial/actions/CustomButton.h"
#include "tutorial/actions/EnableIngredientBoxTutorial.h"
#include "tutorial/actions/EnableObjectTutorial.h"
#include "tutorial/actions/HeldInputTutorial.h"
#include "tutorial/actions/IngredientContainerTutorial.h"
#include "tutorial/actions/IngredientPlaceTutorial.h"
#include "tutorial/actions/PaymentTutorial.h"
#include "tutorial/actions/UIButtonTutorial.h"
#include "tutorial/actions/UsePCTutorial.h"
#include "tutorial/counting/CountingTutorial.h"
#include "tutorial/counting/FoodCountingTutorial.h"
#include "tutorial/counting/IngredientCountingTutorial.h"
#include "tutorial/counting/StoreLevelTutorial.h"
#include "tutorial/counting/TakeBoxTutorial.h"
#include "tutorial/view/TutorialUI.h"

void AddTutorialTypes() {
    ADD_TYPE(TutorialManager);
    ADD_TYPE(TutorialUI);
    ADD_TYPE(TutorialMessage);
    ADD_TYPE(CompleteTutorial);

    // CountingTutorial.h is included as well, but no line adds a type called CountingTutorial;
    // data names one of the particular kinds listed here.
    ADD_TYPE(FoodCountingTutorial);
    ADD_TYPE(FurnitureCountingTutorial);
    ADD_TYPE(IngredientCountingTutorial);
    ADD_TYPE(TakeBoxTutorial);
    ADD_TYPE(StoreLevelTutorial);

    // MoveTutorial and LookAroundTutorial have no headers named after them, and
    // HeldInputTutorial.h has no entry named after it.
    ADD_TYPE(MoveTutorial);
    ADD_TYPE(LookAroundTutorial);
    ADD_TYPE(ClickObjectTutorial);
    ADD_TYPE(UIButtonTutorial);
    ADD_TYPE(CustomButton);
    ADD_TYPE(UsePCTutorial);
    ADD_TYPE(EnableIngredientBoxTutorial);
    ADD_TYPE(EnableObjectTutorial);
    ADD_TYPE(IngredientContainerTutorial);
    ADD_TYPE(CookingPlaceTutorial);
    ADD_TYPE(PaymentTutorial);
    ADD_TYPE(IngredientPlaceTutorial);

    // The cheats and authoring aids are added with no condition around them, so their names are
    // known in every build that calls this function. Data that uses them would fail to match if
    // they were put behind a build switch.
    ADD_TYPE(CheatManager);
    ADD_TYPE(CheatUI);
    ADD_TYPE(IngredientBoxSpawnCheat);
    ADD_TYPE(FurnitureBoxSpawnCheat);
    ADD_TYPE(FoodSpawnCheat);
    ADD_TYPE(TestSpawner);
    ADD_TYPE(RenameChildren);
    ADD_TYPE(TestPrint);
    ADD_TYPE(TestDebugShaderFloatType);
    ADD_TYPE(DataSizeCalculator);
}
