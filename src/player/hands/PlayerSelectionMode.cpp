/*
 * Moves the outline along with the selection: the old object loses it before the new one gains it.
 */
#include "player/hands/PlayerSelectionMode.h"

#include "player/interaction/InteractableObject.h"

void PlayerSelectionMode::SetSelectedObject(InteractableObject* object) {
    if (_selectedObject) _selectedObject->SetOutline(false);
    _selectedObject = object == _selectedObject ? nullptr : object;
    if (_selectedObject) _selectedObject->SetOutline(true);
}
