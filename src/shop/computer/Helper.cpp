/*
 * Gives the computer's tabs their payment check, product ids, table lookups and level tests. The
 * functions are static and work on the current player's save record or on the data tables; the
 * only state kept here is a cache of short type names. A missing player, record, sprite storage or
 * table row gives false, an empty value or no action, so callers have to expect those results.
 */
#include "shop/computer/Helper.h"

#include <fmt/format.h>

#include <typeindex>

#include "core/data/DataBase.h"
#include "core/save/PlayerSaveableData.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/base/Static.h"
#include "engine/base/Text.h"
#include "engine/base/TypeName.h"
#include "player/Player.h"
#include "service/day/SummaryManager.h"
#include "shop/computer/ComputerManager.h"

namespace Game::Computer {
namespace {

struct State {
    OrderedMap<std::type_index, std::string> _typeNameCache;
};

/// Without the namespace.
const std::string& ShortTypeName(const Statics::Data& data) {
    // The lookup inserts an empty string for a new type, and that emptiness marks the name as
    // still to be worked out.
    std::string& name = Engine::Static<State>()._typeNameCache[typeid(data)];
    if (name.empty()) {
        name = Engine::TypeName(typeid(data));
        // For "Statics::RecipeData" the last colon is at 8, so 9 characters go and "RecipeData"
        // stays. Without a colon, npos + 1 wraps to 0 and nothing is erased.
        name.erase(0, name.rfind(':') + 1);
    }
    return name;
}

PlayerSaveableData* PlayerRecord() {
    const Player* player = Player::Current();
    return player ? player->PlayerSaveableData() : nullptr;
}

} // namespace

// Takes the price as part of the check, so call it once per purchase and after every other
// condition. A price equal to the balance passes: 50 from 50 leaves 0. Without a record it fails
// with no toast.
bool Helper::Calculate(CurrencyType currencyType, float price) {
    PlayerSaveableData* record = PlayerRecord();
    if (!record) return false;
    const float balance = record->GetCurrency(currencyType);
    if (price <= balance) {
        record->SetCurrency(currencyType, balance - price);
        return true;
    }
    Util::SimpleTM::SimpleToastMessage::Show(currencyType == CurrencyType::Money ? "Not enough Money"
                                                                                 : "Not enough Energy");
    return false;
}

std::string Helper::GetProductId(const Statics::Data& data) {
    return fmt::format("{}_{}", ShortTypeName(data), data.id);
}

// Record 3 with variant 12 ends in "_3_12", which keeps the variants of one piece apart.
std::string Helper::GetProductId(const Statics::Data& data, const Statics::Data& variant) {
    return fmt::format("{}_{}", GetProductId(data), variant.id);
}

Engine::Sprite Helper::GetSprite(SpriteId id) {
    const SpriteStorage* storage = ComputerManager::GetSpriteStorage();
    return storage ? storage->Get(id) : Engine::Sprite();
}

Engine::Sprite Helper::GetSprite(std::string_view name) {
    const auto id = Engine::ParseEnum<SpriteId>(name);
    return id ? GetSprite(*id) : Engine::Sprite();
}

std::vector<int> Helper::Parse(std::string_view text) {
    std::vector<int> numbers;
    // "1; x;4" gives 1 and 4: spaces are trimmed, and a piece that doesn't parse is dropped
    // without an error.
    for (const std::string_view piece : Engine::Split(text, ';'))
        if (const auto number = Engine::ParseInt(Engine::Trim(piece))) numbers.push_back(*number);
    return numbers;
}

std::string Helper::GetName(FoodType type) {
    // The enum's number serves as the record's id, so the two must stay aligned.
    const auto* data = Statics::DataBase::Get<Statics::RecipeData>(static_cast<int>(type));
    return data ? data->name : std::string();
}

std::string Helper::GetFurnitureName(FurnitureType type) {
    const auto* data = Statics::DataBase::Get<Statics::FurnitureData>(static_cast<int>(type));
    return data ? data->name : std::string();
}

bool Helper::MeetsLevel(int requiredLevel) {
    const Player* player = Player::Current();
    return player && player->GetLevel() >= requiredLevel;
}

void Helper::OnLevelChange(const Action<>& action) {
    // With no record yet the action isn't registered and isn't kept for later, so call this once
    // the player exists.
    if (PlayerSaveableData* record = PlayerRecord()) record->ChangeLevelEvent.Add(action);
}

void Helper::AddSpending(float price) {
    SummaryManager::Trigger(SummaryDataType::Spending, price);
}

} // namespace Game::Computer
