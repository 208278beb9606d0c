/*
 * Holds the player's progress in one Values record. The setters for level, experience, energy,
 * day, time and money change the record and store the value through DataManager at once, and
 * except for day and time they also raise an event. ToJson and OverwriteFromJson carry the whole
 * record as a single JSON text instead. OverwriteFromJson and ValidateValues change the record
 * without raising events or storing anything.
 */
#include "core/save/PlayerSaveableData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/common/JsonHelper.h"
#include "core/save/DataManager.h"
#include "core/save/RecordReader.h"
#include "engine/assets/Fields.h"

using Common::Helper::FloatToText;

namespace {

/// The largest float that an int holds.
constexpr float MAX_ENERGY = 2147483520.0f;

std::string PurseToJson(const std::array<Money, 2>& purse) {
    std::vector<std::string> entries;
    for (const Money& money : purse) {
        entries.push_back(
            fmt::format(R"({{"Amount":{},"Type":{}}})", FloatToText(money.Amount), static_cast<int>(money.Type)));
    }
    return fmt::format("[{}]", fmt::join(entries, ","));
}

void ReadPurse(const std::vector<RecordReader>& entries, std::array<Money, 2>& purse) {
    // Entries are matched by position and their "Type" is not read. A shorter list leaves the
    // remaining slots as they were, and surplus entries are ignored.
    for (size_t i = 0; i < std::min(entries.size(), purse.size()); ++i) entries[i]("Amount", purse[i].Amount);
}

} // namespace

void PlayerSaveableData::Describe(Fields& fields) {
    fields("_sensitivity", _values._sensitivity);
}

void PlayerSaveableData::SetLevel(::Level level) {
    // Flooring comes first, so listeners and the store get the same number: -3 becomes 0 for both.
    _values._level = {std::max(level.amount, 0)};
    LevelEvent(_values._level.amount);
    ChangeLevelEvent();
    DataManager::Save(PlayerDataType::Level, _values._level.amount);
}

void PlayerSaveableData::SetExp(::Exp exp) {
    _values._exp = {std::max(exp.amount, 0)};
    ExpEvent(_values._exp.amount);
    DataManager::Save(PlayerDataType::Exp, _values._exp.amount);
}

void PlayerSaveableData::SetEnergy(::Energy energy) {
    _values._energy = {std::max(energy.amount, 0)};
    EnergyEvent(_values._energy.amount);
    DataManager::Save(PlayerDataType::Energy, _values._energy.amount);
}

void PlayerSaveableData::SetDay(InGameDay day) {
    _values._day = day;
    DataManager::Save(PlayerDataType::Day, day.Amount);
}

void PlayerSaveableData::SetTime(InGameTime time) {
    _values._time = time;
    DataManager::Save(PlayerDataType::Time, time.Amount);
}

float PlayerSaveableData::GetCurrency(CurrencyType type) const {
    if (type == CurrencyType::Energy) return static_cast<float>(_values._energy.amount);
    return type == CurrencyType::Money ? GetMoney(MoneyType::DOLLAR) : 0;
}

void PlayerSaveableData::SetCurrency(CurrencyType type, float amount) {
    // Clamped before the cast, because converting a float beyond the int range is undefined: 3e9
    // becomes 2147483520, and 12.9 becomes 12.
    if (type == CurrencyType::Energy) SetEnergy({static_cast<int>(std::clamp(amount, 0.0f, MAX_ENERGY))});
    if (type == CurrencyType::Money) SetMoney(MoneyType::DOLLAR, amount);
}

float PlayerSaveableData::GetMoney(MoneyType type) const {
    // The enum member doubles as the slot index, so the purse must stay in the order of MoneyType.
    return _values._money[static_cast<int>(type)].Amount;
}

void PlayerSaveableData::SetMoney(MoneyType type, float amount) {
    _values._money[static_cast<int>(type)].Amount = amount;
    DataManager::Save(PlayerDataType::Money, amount);
    MoneyEvent(amount);
}

float PlayerSaveableData::GetMoneyToReturn(MoneyType type) const {
    return _values._moneyToReturn[static_cast<int>(type)].Amount;
}

void PlayerSaveableData::SetMoneyToReturn(MoneyType type, float amount) {
    _values._moneyToReturn[static_cast<int>(type)].Amount = amount;
    DataManager::Save(PlayerDataType::MoneyToReturn, amount);
    MoneyToReturnEvent(amount);
}

void PlayerSaveableData::SetSensitivity(float sensitivity) {
    _values._sensitivity = std::max(sensitivity, 0.0f);
}

bool PlayerSaveableData::ValidateValues() {
    bool isValid = true;
    const auto floorAtZero = [&](auto& value) {
        // NaN fails this comparison too, so it also becomes 0 and is reported.
        if (value >= 0) return;
        value = 0;
        isValid = false;
    };
    for (Money& money : _values._money) floorAtZero(money.Amount);
    floorAtZero(_values._exp.amount);
    floorAtZero(_values._energy.amount);
    floorAtZero(_values._tutorialStep);
    return isValid;
}

std::string PlayerSaveableData::ToJson() const {
    // Doubled braces come out as single ones, and the arguments must stay in the order of the
    // names. The names, down to "amount" against "Amount", have to match those in
    // OverwriteFromJson. Dumping the recipe through Json adds its quotes and escapes, so a quote
    // inside it cannot break the record.
    return fmt::format(R"({{"_sensitivity":{},"_money":{},"_moneyToReturn":{},)"
                       R"("_level":{{"amount":{}}},"_exp":{{"amount":{}}},"_energy":{{"amount":{}}},)"
                       R"("_day":{{"Amount":{}}},"_time":{{"Amount":{}}},"_recipe":{},"_tutorialStep":{}}})",
                       FloatToText(_values._sensitivity), PurseToJson(_values._money),
                       PurseToJson(_values._moneyToReturn), _values._level.amount, _values._exp.amount,
                       _values._energy.amount, _values._day.Amount, FloatToText(_values._time.Amount),
                       Engine::Json(_values._recipe).dump(), _values._tutorialStep);
}

void PlayerSaveableData::OverwriteFromJson(std::string_view text) {
    // Reads into a copy that starts from the current values, which is why a missing member keeps
    // what it had.
    Values values = _values;
    const RecordReader read(text);
    read("_sensitivity", values._sensitivity);
    ReadPurse(read.Objects("_money"), values._money);
    ReadPurse(read.Objects("_moneyToReturn"), values._moneyToReturn);
    read.Object("_level")("amount", values._level.amount);
    read.Object("_exp")("amount", values._exp.amount);
    read.Object("_energy")("amount", values._energy.amount);
    read.Object("_day")("Amount", values._day.Amount);
    read.Object("_time")("Amount", values._time.Amount);
    read("_recipe", values._recipe);
    read("_tutorialStep", values._tutorialStep);
    // The copy is taken over whole or not at all; a text that is not a JSON object is unsound, and
    // the copy is dropped.
    if (read.IsSound()) _values = std::move(values);
}
