#pragma once

// The component types that the game's data files may name, a list for each part of the game.

#include "engine/assets/ComponentTypes.h"

/// Data names the type as it is spelt here.
#define ADD_TYPE(Name) ::Engine::ComponentTypes::Add<Name>(#Name)

void AddCoreTypes();
void AddHudTypes();
void AddPlayerTypes();
void AddObjectTypes();
void AddKitchenTypes();
void AddCookerTypes();
void AddShopTypes();
void AddServiceTypes();
void AddTutorialTypes();
