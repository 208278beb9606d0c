#pragma once

#include <memory>

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Engine {

ENGINE_ENUM(PointerEventType, Down, Up, Click);

/// Raises events for the fingers on an element or, through `WorldTouches`, on a collider. While it is switched on
/// it keeps them from its parents, even with no entries.
class PointerTrigger : public Component, public PressHandler, public ClickHandler {
public:
    struct Entry {
        PointerEventType type = PointerEventType::Click;
        Event<const PointerEvent&> callback;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    static EntryPtr MakeEntry(PointerEventType type, Action<const PointerEvent&> callback);

    const std::vector<EntryPtr>& Entries() const { return _entries; }
    /// The first entry of that type; null for none.
    EntryPtr FindEntry(PointerEventType type) const;
    /// An entry added twice is raised twice.
    void AddEntry(EntryPtr entry) { _entries.push_back(std::move(entry)); }
    /// Takes one occurrence away.
    void RemoveEntry(const EntryPtr& entry);
    void ClearEntries() { _entries.clear(); }

    void OnPointerDown(const PointerEvent& event) override { Raise(PointerEventType::Down, event); }
    void OnPointerUp(const PointerEvent& event) override { Raise(PointerEventType::Up, event); }
    void OnPointerClick(const PointerEvent& event) override { Raise(PointerEventType::Click, event); }
    /// "onDown", "onUp" and "onClick" each make an entry from their bindings.
    void Describe(Fields& fields) override;

private:
    void Raise(PointerEventType type, const PointerEvent& event) const;

    std::vector<EntryPtr> _entries;
};

} // namespace Engine
