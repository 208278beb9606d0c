/*
 * Ties the player's parts, anchors and saved values together for the rest of the game. Level,
 * experience, day, time and currencies live in the saveable record; the methods here pass values
 * to and from it, and its events are repeated as the player's own. Without a record the setters do
 * nothing and the getters return 0. Sibling components are looked up on first use and then kept.
 */
#include "player/Player.h"

#include "core/game/GameManager.h"
#include "core/save/DataManager.h"
#include "core/save/PlayerSaveableData.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "objects/furniture/Furniture.h"
#include "player/PlayerData.h"
#include "player/body/PlayerGroundChecker.h"
#include "player/body/PlayerMove.h"
#include "player/camera/PlayerCameraData.h"
#include "player/hands/PlayerHandContainer.h"
#include "player/hands/PlayerInteract.h"
#include "player/hands/PlayerPlaceHandler.h"
#include "player/hands/PlayerSelectionMode.h"
#include "player/hands/PlayerTakeHandler.h"

namespace {

// Repeats an event of the record as one of the player's own, so listeners needn't know the record.
// The target is captured by reference and the subscription is made in the player's name, so the
// target must live as long as that subscription.
template <class... Args>
void Relay(Event<Args...>& source, Player* player, Event<Args...>& own) {
    source.Add(player, [&own](Args... args) { own(args...); });
}

} // namespace

Player* Player::Current() {
    GameManager* game = GameManager::Instance();
    // Null while there is no game manager, so code that may run that early has to check.
    return game ? game->Player() : nullptr;
}

void Player::Describe(Fields& fields) {
    fields.Required("_cameraData", _cameraData);
    fields.Required("_playerData", _playerData);
    fields("_playerSaveableData", _playerSaveableData);
    fields.Required("_placeableAnchor", _placeableAnchor);
    fields.Required("_fpsBodyAnchor", _fpsBodyAnchor);
    fields.Required("_handAnchor", _handAnchor);
}

void Player::OnCreate() {
    Init();
    CreateGroundChecker();
}

void Player::Init() {
    // The rest position that later offsets are added to. It has to be read before anything moves
    // the body.
    _initFPSBodyLocalPosition = _fpsBodyAnchor->LocalPosition();
    // The relays hang on the record held at this moment. `SetPlayerSaveableData` swaps only the
    // pointer and subscribes to nothing.
    if (!_playerSaveableData) return;
    Relay(_playerSaveableData->ChangeLevelEvent, this, ChangeLevelEvent);
    Relay(_playerSaveableData->LevelEvent, this, LevelEvent);
    Relay(_playerSaveableData->ExpEvent, this, ExpEvent);
    Relay(_playerSaveableData->MoneyEvent, this, MoneyEvent);
    Relay(_playerSaveableData->MoneyToReturnEvent, this, MoneyToReturnEvent);
    Relay(_playerSaveableData->EnergyEvent, this, EnergyEvent);
}

void Player::CreateGroundChecker() {
    // The checker takes its size from the capsule, so without a collider none is created.
    if (!Collider()) return;
    // It lives on a scene object of its own and is handed the player's object to work with.
    _playerGroundChecker = Engine::Scene::Create("Grounded Checker")->Add<::PlayerGroundChecker>();
    _playerGroundChecker->Init(Collider()->Radius(), Collider()->Height(), Object());
}

void Player::Load() {
    // Everything goes through the setters, so a record must be in place beforehand or the loaded
    // values are dropped. Values missing from the save start at 0.
    SetLevel(DataManager::Load(PlayerDataType::Level, 0));
    SetExp(DataManager::Load(PlayerDataType::Exp, 0));
    SetCurrency(CurrencyType::Money, DataManager::Load(PlayerDataType::Money, 0.0f));
    // Energy is loaded as a whole number, unlike money, but both share one float setter.
    SetCurrency(CurrencyType::Energy, static_cast<float>(DataManager::Load(PlayerDataType::Energy, 0)));
    SetDay(DataManager::Load(PlayerDataType::Day, 0));
    SetTime(DataManager::Load(PlayerDataType::Time, 0.0f));
}

template <class T>
T* Player::Part(Ref<T>& cached) {
    // Looking it up on demand lets other components ask for a part before the player's own
    // `OnCreate` has run. A failed lookup isn't remembered, so a component added later is still
    // found.
    if (!cached) cached = Get<T>();
    return cached;
}

PlayerMove* Player::PlayerMove() {
    return Part(_playerMove);
}

PlayerInteract* Player::PlayerInteract() {
    return Part(_playerInteract);
}

PlayerSelectionMode* Player::PlayerSelectionMode() {
    return Part(_playerSelectionMode);
}

PlayerHandContainer* Player::PlayerHandContainer() {
    return Part(_playerHandContainer);
}

PlayerTakeHandler* Player::PlayerTakeHandler() {
    return Part(_playerTakeHandler);
}

PlayerPlaceHandler* Player::PlayerPlaceHandler() {
    return Part(_playerPlaceHandler);
}

Engine::CapsuleCollider* Player::Collider() {
    return Part(_collider);
}

Engine::Animator* Player::Animator() {
    return Part(_animator);
}

void Player::SetPlayerSaveableData(::PlayerSaveableData* record) {
    _playerSaveableData = record;
}

void Player::SetCurrentEnteredFurniture(Furniture* furniture) {
    _currentEnteredFurniture = furniture;
}

void Player::SetFPSBodyLocalPosition(Vec3 additionalLocalPos) {
    // Added to the rest position and not to the current one, so calls don't pile up. From a rest
    // height of 1.6, an offset of -0.5 gives 1.1 however often it is set, and a zero offset
    // returns to 1.6.
    _fpsBodyAnchor->SetLocalPosition(_initFPSBodyLocalPosition + additionalLocalPos);
}

void Player::SetLevel(int level) {
    if (_playerSaveableData) _playerSaveableData->SetLevel({level});
}

void Player::SetExp(int exp) {
    if (_playerSaveableData) _playerSaveableData->SetExp({exp});
}

// The clock stores the day itself.
void Player::SetDay(int day) {
    // Written straight into the record's day, whereas the other values go through its setters.
    if (_playerSaveableData) _playerSaveableData->Day().Amount = day;
}

void Player::SetTime(float time) {
    if (_playerSaveableData) _playerSaveableData->SetTime({time});
}

void Player::SetCurrency(CurrencyType type, float amount) {
    if (_playerSaveableData) _playerSaveableData->SetCurrency(type, amount);
}

int Player::GetLevel() const {
    // The fallback equals the default that `Load` uses, so a player without a record looks like a
    // new one.
    return _playerSaveableData ? _playerSaveableData->Level().amount : 0;
}

int Player::GetExp() const {
    return _playerSaveableData ? _playerSaveableData->Exp().amount : 0;
}

int Player::GetDay() const {
    return _playerSaveableData ? _playerSaveableData->Day().Amount : 0;
}

float Player::GetTime() const {
    return _playerSaveableData ? _playerSaveableData->Time().Amount : 0;
}

float Player::GetCurrency(CurrencyType type) const {
    // One getter serves both money and energy; the type picks the value inside the record.
    return _playerSaveableData ? _playerSaveableData->GetCurrency(type) : 0;
}
