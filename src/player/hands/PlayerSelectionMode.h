#pragma once

#include "core/Types.h"

class InteractableObject;

/// The one food or tray that the player has picked out with a tap.
class PlayerSelectionMode : public Component {
public:
    InteractableObject* SelectedObject() const { return _selectedObject; }
    /// Selecting the selected object clears the selection.
    void SetSelectedObject(InteractableObject* object);

private:
    Ref<InteractableObject> _selectedObject;
};
