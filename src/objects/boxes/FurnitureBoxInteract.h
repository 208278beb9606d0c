#pragma once

#include "core/Types.h"

class Furniture;
class FurnitureBox;

/// Brings the piece out of a held furniture box when it is opened, and puts it back when it is closed or thrown.
class FurnitureBoxInteract : public Component {
public:
    /// Null until the box is first taken.
    ::Furniture* Furniture() const { return _furniture; }
    void SetFurniture(::Furniture* furniture);

    void Open();
    void Close();
    void Throw() { Close(); }
    void CheckBoxOpened();

    void SetFurnitureState(bool isOpen);
    void InstantiateFurniture();
    void SetPlaceEventActionOnFurniture(bool active);
    void PlaceFurniture();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HighlightAreas();

    Ref<FurnitureBox> _box;
    Ref<::Furniture> _furniture;
    bool _isSetPlaceFunction = false;
};
