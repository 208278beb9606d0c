/*
 * Builds the options that turn the general engine into this game. The component types are added
 * only when the engine calls addTypes, not while the options are being filled in.
 */
#include "app/Flattop.h"

#include "app/types/GameTypes.h"

Engine::Options FlattopOptions() {
    Engine::Options options;
    options.name = "Flattop";
    options.version = "1.0.0";
    options.scene = "scenes/restaurant";
    options.addTypes = [] {
        AddCoreTypes();
        AddHudTypes();
        AddPlayerTypes();
        AddObjectTypes();
        AddKitchenTypes();
        AddCookerTypes();
        AddShopTypes();
        AddServiceTypes();
        AddTutorialTypes();
    };
    return options;
}
