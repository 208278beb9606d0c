/*
 * Declares the box that is delivered for a piece of furniture. The furniture type is the live
 * state, and the record is a copy that is brought up to date when it is asked for.
 */
#pragma once

#include "objects/boxes/Box.h"
#include "objects/boxes/FurnitureBoxData.h"

class FurnitureBoxInteract;

/// A box with one piece of furniture in it. It vanishes when the piece is placed.
class FurnitureBox : public Box {
public:
    void Init() override;
    void Save() override;
    void ResetBox() override;

    // For a new delivery: it also registers and saves the box.
    void InitPoolObject(Common::Enums::BoxType boxType, Common::Enums::FurnitureType furnitureType, Vec3 position,
                        Quat rotation, bool makeNavArrow);
    // For a saved box: it neither registers nor saves.
    void Load(const FurnitureBoxData& data);
    void TakeCount();

    Common::Enums::FurnitureType FurnitureType() const { return _furnitureType; }
    void SetFurnitureType(Common::Enums::FurnitureType type) { _furnitureType = type; }
    ::FurnitureBoxInteract* FurnitureBoxInteract() const { return _furnitureBoxInteract; }
    /// Refreshed at every call.
    const FurnitureBoxData& Data();
    // Replaces the record alone; the next call of Data overwrites it from the live box.
    void SetData(const FurnitureBoxData& data) { _data = data; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Common::Enums::FurnitureType _furnitureType = Common::Enums::FurnitureType::None;
    Ref<::FurnitureBoxInteract> _furnitureBoxInteract;
    FurnitureBoxData _data;
};
