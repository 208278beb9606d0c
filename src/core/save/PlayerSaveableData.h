#pragma once

#include <array>
#include <string>

#include "core/Types.h"
#include "core/common/Enums.h"

ENGINE_ENUM(MoneyType, DOLLAR, WON);

struct Level {
    int amount = 0;
};

struct Exp {
    int amount = 0;
};

struct Energy {
    int amount = 0;
};

/// 0 on the first day.
struct InGameDay {
    int Amount = 0;
};

/// Minutes since midnight.
struct InGameTime {
    float Amount = 0;
};

struct Money {
    float Amount = 0;
    MoneyType Type = MoneyType::DOLLAR;
};

/// The player's progress. Each setter stores its value under a key of its own at once; only the look sensitivity
/// lives in the JSON record alone.
class PlayerSaveableData : public Component {
public:
    // Level, experience and energy never go below 0.
    const ::Level& Level() const { return _values._level; }
    void SetLevel(::Level level);
    const ::Exp& Exp() const { return _values._exp; }
    void SetExp(::Exp exp);
    const ::Energy& Energy() const { return _values._energy; }
    void SetEnergy(::Energy energy);
    /// A change made through the holder is not stored.
    InGameDay& Day() { return _values._day; }
    void SetDay(InGameDay day);
    const InGameTime& Time() const { return _values._time; }
    void SetTime(InGameTime time);

    /// Dollars, or whole units of energy.
    float GetCurrency(CurrencyType type) const;
    void SetCurrency(CurrencyType type, float amount);
    /// May be negative.
    float GetMoney(MoneyType type) const;
    void SetMoney(MoneyType type, float amount);
    float GetMoneyToReturn(MoneyType type) const;
    void SetMoneyToReturn(MoneyType type, float amount);

    float Sensitivity() const { return _values._sensitivity; }
    /// `SaveManager::SavePlayerSettings` stores it.
    void SetSensitivity(float sensitivity);

    /// Raises what is below 0 to 0, storing nothing. True when all was in order.
    bool ValidateValues();

    std::string ToJson() const;
    /// Members that the text lacks keep their values; a text that cannot be read changes nothing.
    void OverwriteFromJson(std::string_view text);

    void Describe(Fields& fields) override;

    Event<> ChangeLevelEvent;
    Event<int> LevelEvent;
    Event<int> ExpEvent;
    Event<float> MoneyEvent;
    Event<float> MoneyToReturnEvent;
    Event<int> EnergyEvent;

private:
    using Purse = std::array<Money, 2>;
    static constexpr Purse EMPTY_PURSE{{{0, MoneyType::DOLLAR}, {0, MoneyType::WON}}};

    struct Values {
        float _sensitivity = 15;
        Purse _money = EMPTY_PURSE;
        Purse _moneyToReturn = EMPTY_PURSE;
        ::Level _level;
        ::Exp _exp;
        ::Energy _energy;
        InGameDay _day;
        InGameTime _time;
        std::string _recipe;
        int _tutorialStep = 0;
    };

    Values _values;
};
