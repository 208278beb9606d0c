/*
 * Keeps a lasting count for each kind of interaction and tells the listeners of that kind. An
 * interaction is a tuple of category, action, target name and detail, from which a text key is
 * built once and cached. Logging raises the count, stores it under the text key and only then
 * calls the listeners, which are filed under the tuple.
 */
#include "core/save/InteractionLogger.h"

#include <limits>
#include <map>
#include <string>
#include <tuple>

#include "engine/base/Static.h"
#include "engine/storage/Settings.h"

namespace {

using Interaction = std::tuple<InteractionCategory, InteractionAction, std::string_view, std::string>;

// The target name is held as a view, so its text must outlive these maps; the detail is copied.
struct Counters {
    std::map<std::string, int> _interactionCounts;
    std::map<Interaction, Engine::Event<int>> _keyAction;
    std::map<Interaction, std::string> _keyCache;

    const std::string& KeyOf(const Interaction& interaction) {
        const auto [entry, isNew] = _keyCache.try_emplace(interaction);
        std::string& key = entry->second;
        if (!isNew) return key;

        const auto append = [&](std::string_view part) {
            if (!part.empty()) key.append(key.empty() ? "" : "_").append(part);
        };
        const auto& [category, action, target, detail] = interaction;
        for (std::string_view name : {Engine::EnumName(category), Engine::EnumName(action), target}) {
            // Left-out parts leave no gap: Store, Open, no target and the detail "Patty" give
            // "Store_Open_Patty". The target Patty without a detail gives the same key, so both
            // share one count while their listeners stay apart.
            if (name != "None") append(name);
        }
        append(detail);
        return key;
    }

    int& CountOf(const std::string& key) {
        const auto [entry, isNew] = _interactionCounts.try_emplace(key);
        // The settings are read once for a key; from then on the number in memory leads.
        if (isNew) entry->second = Engine::Settings::GetInt(key);
        return entry->second;
    }
};

} // namespace

void InteractionLogger::LogInteraction(InteractionCategory category, InteractionAction action, InteractionTarget target,
                                       std::string_view detail) {
    Counters& counters = Engine::Static<Counters>();
    const Interaction interaction{category, action, target.name, detail};
    const std::string& key = counters.KeyOf(interaction);
    int& count = counters.CountOf(key);
    // Stops at the largest int, where one more would overflow; listeners are still called.
    if (count < std::numeric_limits<int>::max()) ++count;
    Engine::Settings::SetInt(key, count);
    Engine::Settings::Save();

    // Uses find rather than [], which would add an empty entry for interactions nobody listens to.
    if (const auto listeners = counters._keyAction.find(interaction); listeners != counters._keyAction.end()) {
        listeners->second(count);
    }
}

int InteractionLogger::GetInteractionCount(InteractionCategory category, InteractionAction action,
                                           InteractionTarget target, std::string_view detail) {
    Counters& counters = Engine::Static<Counters>();
    return counters.CountOf(counters.KeyOf(Interaction{category, action, target.name, detail}));
}

void InteractionLogger::RegisterAction(InteractionCategory category, InteractionAction action, InteractionTarget target,
                                       std::string_view detail, const Engine::Action<int>& callback) {
    Engine::Static<Counters>()._keyAction[Interaction{category, action, target.name, detail}].Add(callback);
}

void InteractionLogger::UnregisterAction(InteractionCategory category, InteractionAction action,
                                         InteractionTarget target, std::string_view detail,
                                         const Engine::Action<int>& callback) {
    auto& actions = Engine::Static<Counters>()._keyAction;
    const auto listeners = actions.find(Interaction{category, action, target.name, detail});
    if (listeners == actions.end()) return;
    listeners->second.Remove(callback);
    if (listeners->second.Count() == 0) actions.erase(listeners);
}
