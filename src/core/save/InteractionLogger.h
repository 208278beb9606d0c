#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Enum.h"
#include "engine/base/Event.h"

ENGINE_ENUM(InteractionCategory, None, Computer, Customer, Food, Ingredient, Furniture, Recipe, Store, Box);
ENGINE_ENUM(InteractionAction, None, Buy, Sell, Take, Place, Arrive, Use, Call, Open, Close, Upgrade, Make, SetPrice);

/// What an action was done to: a member of any enumeration, or nothing.
struct InteractionTarget {
    InteractionTarget() = default;
    InteractionTarget(std::nullopt_t) {}
    template <Engine::NamedEnum E>
    InteractionTarget(E member) : name(Engine::EnumName(member)) {}
    template <Engine::NamedEnum E>
    InteractionTarget(std::optional<E> member) : name(member ? Engine::EnumName(*member) : std::string_view()) {}

    std::string_view name;
};

/// Counts what the player does, for good, under keys such as "Recipe_Buy_CheeseBurger".
class InteractionLogger {
public:
    /// Adds one to the count and tells its listeners.
    static void LogInteraction(InteractionCategory category, InteractionAction action, InteractionTarget target = {},
                               std::string_view detail = {});
    static int GetInteractionCount(InteractionCategory category, InteractionAction action,
                                   InteractionTarget target = {}, std::string_view detail = {});

    /// The callback is given each new count. One that is to be unregistered must be a method, not a lambda.
    static void RegisterAction(InteractionCategory category, InteractionAction action, InteractionTarget target,
                               std::string_view detail, const Engine::Action<int>& callback);
    static void UnregisterAction(InteractionCategory category, InteractionAction action, InteractionTarget target,
                                 std::string_view detail, const Engine::Action<int>& callback);
};
