#pragma once

#include <optional>

#include "core/game/AnalyticsManager.h"
#include "core/game/Singleton.h"

class Player;

/// Starts the game in its fixed order, passes the frame on to the behaviours, and is the way in for earnings.
/// It must be the scene's first object.
class GameManager : public Singleton<GameManager> {
public:
    ::Player* Player();
    /// True once start-up has run to its end.
    bool IsInit() const { return _isInit; }
    bool FreeFurnitureMove() const { return _freeFurnitureMove; }

    // These four ADD the amount; a negative one takes away.
    void SetMoney(float amount);
    void SetEnergy(float amount);
    /// At the threshold the level rises by one and experience starts again from 0.
    void SetExp(int amount);
    void SetLevel(int amount);

    /// 0 on the first day.
    int GetDay();
    /// Puts a stuck player back at the reset position.
    void EscapePlayer();
    /// Brings back the saved game.
    void Load();

    void Describe(Fields& fields) override;

    Event<> OnUpdate;
    Event<> OnFixedUpdate;
    Event<> OnLateUpdate;
    Event<> OnPlayerLevelUp;

protected:
    void OnCreate() override;
    void OnStart() override;
    void Update() override { OnUpdate(); }
    void FixedUpdate() override { OnFixedUpdate(); }
    void LateUpdate() override { OnLateUpdate(); }

private:
    Routine StartCustomers();

    Ref<::Player> _player;
    std::optional<AnalyticsManager> _analytics;
    bool _deleteAllDataOnAwake = false;
    bool _freeFurnitureMove = false;
    bool _isInit = false;
};
