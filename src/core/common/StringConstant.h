/*
 * Gathers the names that code shares with content: pool keys, layers, tags, shader properties,
 * animator names and the save key. The pool tables turn an enumeration value into a key by
 * position, while animator names are hashed into integers at compile time. A text changed on one
 * side only no longer finds its partner, and the compiler cannot notice.
 */
#pragma once

#include <array>

#include "engine/anim/NameHash.h"

/// The texts by which code and content name the same thing.
namespace StringConstant {

/// The arrays are indexed by the value of the enumeration member.
namespace ObjectPoolKeys {
// The key need not resemble the member's name: FurnitureType::Fridge is 5, and entry 5 is "Patty
// Fridge". The array takes its length from this list, so nothing checks it against the
// enumeration; a new member needs its entry at the same position.
inline constexpr std::array FURNITURE_TYPES{"None",           "Trash Can",       "Cooking Stand", "Counter",
                                            "Pickup Desk",    "Patty Fridge",    "Grill",         "Table For Two",
                                            "Table For Four", "Drink Dispenser", "Potato Fryer",  "Potato Fridge"};
// IngredientType::Bread is 4 and gives "Burger Bread", so a key cannot be made from the member's
// name.
inline constexpr std::array INGREDIENT_TYPES{"None",   "Patty",  "Coke Cup", "Fried", "Burger Bread",
                                             "Tomato", "Cheese", "Lettuce",  "Onion", "Pickle"};
inline constexpr std::array INGREDIENT_CATEGORY_TYPES{"None", "Main", "Sub"};
inline constexpr std::array BOX_TYPES{"None", "Default Box", "Furniture Box", "Ingredient Box"};
// Eight entries, 0 to 7. FoodType::Total is 8 and has none, so a loop over all the members must
// stop before it. The small c in "Double cheese Burger" is part of the key.
inline constexpr std::array FOOD_TYPES{"None",          "B Burger",      "Patty Burger",
                                       "Cheese Burger", "Tomato Burger", "Double cheese Burger",
                                       "Coke",          "French Fries"};
inline constexpr std::array TRAY_TYPES{"None", "Default Tray", "Paper Bag"};
inline constexpr const char* BOX = "Box";
inline constexpr const char* UI_ARROW = "UI Arrow";
inline constexpr const char* MODEL_ARROW = "3D Arrow";
inline constexpr const char* ORDER_VIEW = "Order View";
inline constexpr const char* PattyVFX = "Patty VFX";
} // namespace ObjectPoolKeys

namespace Layer {
inline constexpr const char* FPS_VIEW = "First Person View";
inline constexpr const char* INTERACTABLE = "Interactable";
inline constexpr const char* DIRECT_INTERACTABLE = "Direct Interactable";
inline constexpr const char* NON_INTERACTABLE = "Non Interactable";
// The tag FURNITURE_AREA below has the same text, but layers and tags are separate things;
// changing one does not change the other.
inline constexpr const char* FURNITURE_AREA = "Furniture Area";
inline constexpr const char* GROUND = "Ground";
} // namespace Layer

namespace Tag {
inline constexpr const char* FURNITURE = "Furniture";
inline constexpr const char* FURNITURE_AREA = "Furniture Area";
inline constexpr const char* TRASH_CAN = "Trash Can";
} // namespace Tag

namespace ShaderFields {
inline constexpr const char* BASE_COLOR = "_BaseColor";
// A second property name for a base colour, beside _BaseColor. Which of them a material has
// depends on its shader, and ShaderUtility::ShaderHasProperty can tell.
inline constexpr const char* STANDARD_BASE_COLOR = "_Color";
inline constexpr const char* OUTLINE_WIDTH = "_OutlineWidth";
inline constexpr const char* EMISSION_COLOR = "_EmissionColor";
inline constexpr const char* OUTLINE_COLOR = "_OutlineColor";
inline constexpr float EMISSION_BASE_INTENSITY = 0.4f;
} // namespace ShaderFields

/// Parameters and states of the animator graphs.
namespace Animation {
namespace General {
// Being integers, these can be compared and passed on without handling the text at run time.
inline constexpr int OPEN = Engine::HashName("Open");
inline constexpr int CLOSE = Engine::HashName("Close");
inline constexpr int APPEAR = Engine::HashName("Appear");
inline constexpr int DISAPPEAR = Engine::HashName("Disappear");
// "Cooking" and COOK's "Cook" below are different names with their own constants, easily mistaken
// for each other.
inline constexpr int COOKING = Engine::HashName("Cooking");
inline constexpr int ENTERED = Engine::HashName("Entered");
inline constexpr int FINISHED = Engine::HashName("Finished");
inline constexpr int COOK = Engine::HashName("Cook");
inline constexpr int PACKAGE = Engine::HashName("Package");
inline constexpr int INIT = Engine::HashName("Init");
inline constexpr int WAIT = Engine::HashName("Wait");
} // namespace General

namespace Grill {
// The spelling "PettyGrill" belongs to the name that is hashed; correcting it here alone would
// give another number. These names also differ from General's, so General::OPEN does not stand for
// this one.
inline constexpr int OPEN = Engine::HashName("PettyGrill_Open");
inline constexpr int CLOSE = Engine::HashName("PettyGrill_Close");
inline constexpr int COOK = Engine::HashName("PettyGrill_Cook");
// The order counts: closing comes before cooking.
inline constexpr std::array COOK_SEQUENCE{CLOSE, COOK};
} // namespace Grill

namespace Drink {
// The same text as General::CLOSE, and so the same number.
inline constexpr int CLOSE = Engine::HashName("Close");
inline constexpr int DrinkFill = Engine::HashName("DrinkFill");
} // namespace Drink
} // namespace Animation

namespace SaveDataKeys {
// Data stored under one key is not found under another, so changing this text would leave existing
// data behind.
inline constexpr const char* PlayerDataKey = "player_data";
} // namespace SaveDataKeys

} // namespace StringConstant
