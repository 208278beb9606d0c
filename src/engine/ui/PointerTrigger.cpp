/*
 * Keeps a list of entries, each with an event type and its callbacks, and raises those that match
 * an incoming event. Entries come from code or, in Describe, from fields.
 */
#include "engine/ui/PointerTrigger.h"

#include "engine/assets/Fields.h"

namespace Engine {

PointerTrigger::EntryPtr PointerTrigger::MakeEntry(PointerEventType type, Action<const PointerEvent&> callback) {
    auto entry = std::make_shared<Entry>();
    entry->type = type;
    entry->callback.Add(std::move(callback));
    return entry;
}

PointerTrigger::EntryPtr PointerTrigger::FindEntry(PointerEventType type) const {
    auto found = std::ranges::find(_entries, type, &Entry::type);
    return found == _entries.end() ? nullptr : *found;
}

void PointerTrigger::RemoveEntry(const EntryPtr& entry) {
    // Compares pointers, not contents; an entry that is not in the list changes nothing.
    if (auto found = std::ranges::find(_entries, entry); found != _entries.end()) _entries.erase(found);
}

void PointerTrigger::Raise(PointerEventType type, const PointerEvent& event) const {
    // Walks a copy, so that a callback may add or remove entries. One removed meanwhile stays
    // alive through its shared pointer and is still raised this time.
    for (const EntryPtr& entry : std::vector(_entries))
        if (entry->type == type) entry->callback(event);
}

void PointerTrigger::Describe(Fields& fields) {
    for (PointerEventType type : EnumValues<PointerEventType>()) {
        auto bindings = fields.Take("on" + std::string(EnumName(type)));
        if (!bindings) continue;
        AddEntry(MakeEntry(type, nullptr));
        Read(*bindings, _entries.back()->callback);
    }
}

} // namespace Engine
