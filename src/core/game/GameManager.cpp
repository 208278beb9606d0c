/*
 * Brings the game up in a fixed order and then offers small operations on the player. OnCreate
 * loads the tables, readies the managers and restores saved state; OnStart has the customers
 * created a frame later. The currency, experience and level methods all reach the player through
 * Player(), which finds him when first needed and keeps him in _player.
 */
#include "core/game/GameManager.h"

#include "core/data/StaticsManager.h"
#include "core/game/LevelManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/save/SaveManager.h"
#include "core/save/UserOptions.h"
#include "core/store/StoreManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/app/Platform.h"
#include "engine/assets/Fields.h"
#include "engine/input/Haptics.h"
#include "engine/storage/Settings.h"
#include "objects/furniture/EnterableInteract.h"
#include "player/Player.h"
#include "player/body/OutOfBoundsChecker.h"
#include "service/customers/CustomerManager.h"
#include "service/day/SummaryManager.h"
#include "service/orders/OrderManager.h"
#include "service/orders/OrderManagerController.h"
#include "shop/computer/ComputerManager.h"
#include "tutorial/TutorialManager.h"

namespace {

constexpr int TARGET_FRAME_RATE = 60;

} // namespace

void GameManager::Describe(Fields& fields) {
    fields("_player", _player);
    fields("_deleteAllDataOnAwake", _deleteAllDataOnAwake);
    fields("_freeFurnitureMove", _freeFurnitureMove);
}

// Each step relies on those before it, and all of them run before any other behaviour is created.
void GameManager::OnCreate() {
    _analytics.emplace();
    // Comes before the steps that load, so that they start from cleared settings.
    if (_deleteAllDataOnAwake) Engine::Settings::DeleteAll();
    Engine::Platform::SetTargetFrameRate(TARGET_FRAME_RATE);
    // Passes the function rather than its present result, so a later change of the option can
    // still count.
    Engine::Haptics::SetGate(&UserOptions::EnableHaptic);

    Statics::StaticsManager::LoadAllData();
    ObjectPoolManager::Instance()->InitializePools();
    StoreManager::Instance()->Init();
    OrderManager::Instance()->Init();
    OrderManagerController::Instance()->Init();
    Game::Computer::ComputerManager::Init();
    SummaryManager::Init();
    Util::SimpleTM::SimpleToastMessage::Init();

    Load();
    TutorialManager::Instance()->Load();
    CustomerManager::Instance()->Init();

    Engine::Services::StartSocial();
    // Set last, so it is true only once every step above has returned.
    _isInit = true;
}

void GameManager::Load() {
    SaveManager::Instance()->LoadAllData();
    if (_player) _player->Load();
    SummaryManager::Load();
    // The day is read from the player, so he has to be loaded before the UI.
    UIManager::Load(GetDay());
}

void GameManager::OnStart() {
    StartRoutine(StartCustomers());
}

Routine GameManager::StartCustomers() {
    co_await Engine::NextFrame();
    // The level is read after the wait, not when the routine is started; without a player it is 0.
    CustomerManager::Instance()->Create(_player ? _player->GetLevel() : 0);
}

Player* GameManager::Player() {
    // The leading :: names the class, since inside GameManager plain Player means this method.
    if (!_player) _player = Engine::Scene::FindFirst<::Player>(true);
    return _player;
}

void GameManager::SetMoney(float amount) {
    // The amount is added to the balance, not put in its place: 50 with an amount of -20 becomes
    // 30.
    Player()->SetCurrency(CurrencyType::Money, Player()->GetCurrency(CurrencyType::Money) + amount);
}

void GameManager::SetEnergy(float amount) {
    Player()->SetCurrency(CurrencyType::Energy, Player()->GetCurrency(CurrencyType::Energy) + amount);
}

void GameManager::SetExp(int amount) {
    const int total = Player()->GetExp() + amount;
    Player()->SetExp(total);
    // The new total is stored before LevelManager judges it. On a level-up the experience restarts
    // at 0 and nothing carries over: 80 plus 30 is stored as 110, then becomes 0 as the level
    // rises by one.
    LevelManager::Instance()->LevelUp(total, [this](bool isLevelUp) {
        if (!isLevelUp) return;
        Player()->SetExp(0);
        SetLevel(1);
    });
}

void GameManager::SetLevel(int amount) {
    Player()->SetLevel(Player()->GetLevel() + amount);
    // The amount is a change in level, and only a rise is announced; zero or a negative amount
    // passes silently.
    if (amount > 0) OnPlayerLevelUp();
}

int GameManager::GetDay() {
    return Player()->GetDay();
}

void GameManager::EscapePlayer() {
    // A docked player is not stuck, and would stay docked out of sight of his station.
    if (EnterableInteract::Current()) return;
    OutOfBoundsChecker::Instance()->ResetPosition(Player()->Transform());
}
