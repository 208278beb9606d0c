/*
 * Carries the state and events shared by pieces of furniture: focus, being carried, saving, store
 * and sound. Interact puts the piece into moving mode, UpdateHandler then judges each step by its
 * overlaps if free movement is on, and Place ends the mode and saves through OnPlace. The trigger
 * callbacks fill the _collidings list that this verdict rests on. Init must come first, as it
 * finds the sibling components that the other methods use.
 */
#include "objects/furniture/Furniture.h"

#include "core/common/StringConstant.h"
#include "core/data/DataBase.h"
#include "core/data/Records.h"
#include "core/game/GameManager.h"
#include "core/save/InteractionLogger.h"
#include "core/save/SaveManager.h"
#include "core/save/UserOptions.h"
#include "core/sound/Fade.h"
#include "core/store/Store.h"
#include "core/store/StoreManager.h"
#include "engine/assets/Fields.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tweens.h"
#include "objects/placement/FurnitureArea.h"
#include "objects/placement/FurnitureInteract.h"
#include "objects/placement/FurnitureMove.h"

namespace {

constexpr float LOOP_VOLUME = 0.5f;
constexpr float LOOP_FADE_TIME = 1;

} // namespace

void Furniture::Describe(Fields& fields) {
    InteractableObject::Describe(fields);
    fields("_type", _type);
    fields("_isMoveable", _isMoveable);
    fields("_triggerColliders", _triggerColliders);
    fields("_audioClips", _audioClips);
}

void Furniture::Init() {
    InteractableObject::Init();
    isUpdate = true;
    _furnitureMove = Get<::FurnitureMove>();
    _furnitureInteract = Get<::FurnitureInteract>();
    _audioSource = Get<Engine::SoundEmitter>();
    if (_audioSource) _audioSource->SetPlayOnCreate(false);

    Data = Statics::DataBase::Get<Statics::FurnitureData>(static_cast<int>(_type));
    // Without a record for the type, the category stays as it was.
    if (Data) CategoryType = static_cast<FurnitureCategoryType>(Data->category);
}

void Furniture::OnEnable() {
    InteractableObject::OnEnable();
    OnDisabled.Add(this, &Furniture::InitBaseColor);
    // Picking a piece up takes its focus away, which through OnDisabled also runs InitBaseColor.
    OnInteract.Add(this, &Furniture::Disable);
    OnPlace.Add(this, &Furniture::InitBaseColor);
    OnPlace.Add(this, &Furniture::Save);
}

void Furniture::OnDisable() {
    InteractableObject::OnDisable();
    OnDisabled.Remove(this, &Furniture::InitBaseColor);
    OnInteract.Remove(this, &Furniture::Disable);
    OnPlace.Remove(this, &Furniture::InitBaseColor);
    OnPlace.Remove(this, &Furniture::Save);
    // Exits may go unreported while the piece is off, so old entries must not stay.
    _collidings.clear();
}

bool Furniture::IsMoving() const {
    return _furnitureMove && _furnitureMove->IsMoving();
}

void Furniture::Enable() {
    // A carried piece cannot gain focus, and one that has it does not raise OnEnabled twice.
    if (IsMoving() || IsEnabled()) return;
    SetOutline(true);
    OnEnabled();
}

void Furniture::Disable() {
    if (!IsEnabled()) return;
    SetOutline(false);
    OnDisabled();
}

void Furniture::Interact() {
    _collidings.clear();
    // Moving mode is set before OnInteract, so that Enable already refuses when the listeners run.
    _furnitureMove->SetMovingInfo(true);
    SetLayers(Engine::Layers::Index(StringConstant::Layer::INTERACTABLE));
    OnInteract();
    OnMove();
}

void Furniture::Place() {
    // Save, called through OnPlace, skips a boxed piece, so the flag must fall first.
    _isBoxed = false;
    _furnitureMove->SetMovingInfo(false);
    InteractionLogger::LogInteraction(InteractionCategory::Furniture, InteractionAction::Place);
    InteractionLogger::LogInteraction(InteractionCategory::Furniture, InteractionAction::Place, _type);
    OnPlace();
}

void Furniture::UpdateHandler() {
    if (!IsMoving()) return;
    InteractableObject::UpdateHandler();
    if (GameManager::Instance()->FreeFurnitureMove()) CheckOverlaps();
}

void Furniture::CheckOverlaps() {
    // A collider that is switched off reports no exit.
    std::erase_if(_collidings, [](const Engine::Collider* other) { return !other || !other->IsRunning(); });
    _furnitureMove->ShowVerdict(_collidings.empty());
    OnMove();
}

bool Furniture::CountsAsOverlap(Engine::Collider& other) const {
    // The piece's own parts and the layers that the move ignores do not block it.
    return IsMoving() && GameManager::Instance()->FreeFurnitureMove() && !other.Object()->IsUnder(Object()) &&
           !_furnitureMove->IgnoreLayerMaskForMoving().Contains(other.Object()->Layer());
}

void Furniture::OnTriggerEnter(Engine::Collider& other) {
    // Each entry event adds one: a wall reported twice stands twice and blocks until both exits
    // have come.
    if (CountsAsOverlap(other)) _collidings.emplace_back(&other);
}

void Furniture::OnTriggerExit(Engine::Collider& other) {
    if (auto found = std::find(_collidings.begin(), _collidings.end(), &other); found != _collidings.end())
        _collidings.erase(found);
}

// A piece in its box has no record: the box's own brings it back.
void Furniture::Save() {
    if (Id() >= 0 && !_isBoxed) SaveManager::Instance()->SaveFurniture(this);
}

void Furniture::SaveAll() {
    SaveManager::Instance()->SaveCategory(SaveCategories::Furniture);
    Engine::Settings::Save();
}

const StorableFurnitureData& Furniture::StorableFurnitureData() {
    // Without an area the record holds -1. The returned reference is to a member that the next
    // call overwrites.
    _storableFurnitureData = {_furnitureArea ? _furnitureArea->Id() : -1, IngredientCounts, IngredientMainCounts,
                              _foodCounts};
    return _storableFurnitureData;
}

void Furniture::SetStorableFurnitureData(const ::StorableFurnitureData& data) {
    // The stations index these lists, so a short one in the record is filled up.
    const auto adopt = [](std::vector<int>& own, const std::vector<int>& saved) {
        // Measured before the copy: 4 own counts and a saved {3, 1} give {3, 1, 0, 0}, while a
        // longer saved list is kept whole.
        const size_t needed = std::max(own.size(), saved.size());
        own = saved;
        own.resize(needed);
    };
    adopt(IngredientCounts, data.IngredientSubCounts);
    adopt(IngredientMainCounts, data.IngredientMainCounts);
    adopt(_foodCounts, data.FoodCounts);
}

void Furniture::SetFurnitureArea(::FurnitureArea* area) {
    _furnitureArea = area;
}

Store* Furniture::CurrentStore() {
    // The first store found is kept; a later SetFurnitureArea does not change it here.
    if (!_currentStore && _furnitureArea) _currentStore = _furnitureArea->Store();
    if (!_currentStore) _currentStore = StoreManager::Instance()->Store();
    return _currentStore;
}

void Furniture::SetTriggers(bool isEnable) {
    for (Engine::Collider* collider : _triggerColliders) collider->SetEnabled(isEnable);
}

void Furniture::EnableAllColliders(bool isEnabled) {
    _furnitureMove->ClearBoxes();
    _furnitureMove->AreaCollider()->SetEnabled(isEnabled);
    for (Engine::Collider* collider : _furnitureMove->Colliders()) collider->SetEnabled(isEnabled);
}

void Furniture::PlayAudioClip(int index, bool isLoop) {
    if (!UserOptions::EnableSFX() || !_audioSource || index < 0 || index >= std::ssize(_audioClips)) return;
    Engine::SoundEmitter* source = _audioSource;
    // Asking again for the loop that is set does not restart it, but a single sound starts afresh
    // each time.
    if (isLoop && source->Clip() == _audioClips[index]) return;

    source->SetClip(_audioClips[index]);
    source->SetLoop(isLoop);
    // A fade still running would go on changing the volume set below.
    Engine::Tweens::Kill(source);
    if (isLoop)
        Fade(source, LOOP_VOLUME, LOOP_FADE_TIME);
    else
        source->SetVolume(1);
    source->Play();
}

void Furniture::StopAudioClip() {
    if (!_audioSource) return;
    // Clearing the clip lets the same loop start again later, since PlayAudioClip returns early
    // while it is set.
    _audioSource->SetClip({});
    Engine::Tweens::Kill(_audioSource.Get());
    _audioSource->SetLoop(false);
    _audioSource->Stop();
}
