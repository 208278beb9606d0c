#pragma once

#include "core/save/ISaveable.h"
#include "core/save/StorableFurnitureData.h"
#include "engine/audio/AudioClip.h"
#include "player/interaction/InteractableObject.h"

namespace Engine {
class SoundEmitter;
} // namespace Engine
namespace Statics {
struct FurnitureData;
}
class FurnitureArea;
class FurnitureInteract;
class FurnitureMove;
class Store;

/// Base of every station, counter, desk, table, fridge and trash can: its type, the record of its contents, and the
/// events that its own components and the rest of the game hang on.
class Furniture : public InteractableObject, public ISaveable {
public:
    Common::Enums::FurnitureCategoryType CategoryType = Common::Enums::FurnitureCategoryType::None;
    /// Its type's row of the furniture table, if there is one.
    const Statics::FurnitureData* Data = nullptr;
    /// What a station holds, one entry for each of its containers. Both go into the record.
    std::vector<int> IngredientCounts;
    std::vector<int> IngredientMainCounts;

    Event<> OnMove;
    /// It gained the focus, and lost it.
    Event<> OnEnabled;
    Event<> OnDisabled;
    /// It was picked up, and put down.
    Event<> OnInteract;
    Event<> OnPlace;
    /// The player asks to dock, and to leave.
    Event<> OnEnter;
    Event<> OnLeave;

    void Describe(Fields& fields) override;
    void Init() override;
    void UpdateHandler() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void Disable() override;
    void Enable() override;
    /// Picks it up for moving.
    void Interact() override;
    /// Ends the moving. A piece loaded at start-up goes through this too.
    void Place();
    void Enter() { OnEnter(); }
    void Leave() { OnLeave(); }

    /// Writes the record, if the piece has an id. Stations fill their count lists first.
    void Save() override;
    void SaveAll() override;
    /// Rebuilds the contents from a record that has just been adopted.
    virtual void Load(const ::StorableFurnitureData& /*data*/) {}
    /// Refreshed at every call.
    const ::StorableFurnitureData& StorableFurnitureData();
    void SetStorableFurnitureData(const ::StorableFurnitureData& data);

    Common::Enums::FurnitureType Type() const { return _type; }
    bool IsMoveable() const { return _isMoveable; }
    /// By `FoodType`.
    std::vector<int>& FoodCounts() { return _foodCounts; }
    const std::vector<int>& FoodCounts() const { return _foodCounts; }
    ::FurnitureMove* FurnitureMove() const { return _furnitureMove; }
    ::FurnitureInteract* FurnitureInteract() const { return _furnitureInteract; }
    ::FurnitureArea* FurnitureArea() const { return _furnitureArea; }
    void SetFurnitureArea(::FurnitureArea* area);
    Store* CurrentStore();

    /// Whether it is part of the restaurant. A piece still in its box, or on its way out of it, has an id but is
    /// not: nobody orders from it or sits at it. A piece that has been placed stays so while it is moved.
    bool StandsInRestaurant() const { return !_isBoxed; }
    void SetBoxed() { _isBoxed = true; }
    bool IsMoving() const;

    void SetTriggers(bool isEnable);
    void EnableAllColliders(bool isEnabled);

    /// A loop that is already on the source is not restarted.
    void PlayAudioClip(int index, bool isLoop);
    void StopAudioClip();

protected:
    void OnEnable() override;
    void OnDisable() override;

    Common::Enums::FurnitureType _type = Common::Enums::FurnitureType::None;
    std::vector<int> _foodCounts = std::vector<int>(static_cast<int>(Common::Enums::FoodType::Total));

private:
    void CheckOverlaps();
    bool CountsAsOverlap(Engine::Collider& other) const;

    bool _isMoveable = true;
    bool _isBoxed = false;
    ::StorableFurnitureData _storableFurnitureData;
    Ref<::FurnitureMove> _furnitureMove;
    Ref<::FurnitureInteract> _furnitureInteract;
    Ref<::FurnitureArea> _furnitureArea;
    Ref<Store> _currentStore;
    std::vector<Ref<Engine::Collider>> _triggerColliders;
    std::vector<Engine::AudioClip> _audioClips;
    Ref<Engine::SoundEmitter> _audioSource;
    /// What overlaps the piece while it is moved freely.
    std::vector<Ref<Engine::Collider>> _collidings;
};
