/*
 * Sets up the restaurant once, then keeps its open flag, crowd count and fixtures in step with
 * events from elsewhere. Init hooks the store up to the clock, the day's summary and the
 * open-close handler. The handler's events lead to SetOpen, which saves the flag and passes the
 * change on through OnOpen or OnClose. The crowd count decides in AddCustomerCount whether the
 * ambience plays.
 */
#include "core/store/Store.h"

#include <fmt/format.h>

#include "core/common/Collections.h"
#include "core/sound/SoundManager.h"
#include "core/store/StoreManager.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Settings.h"
#include "objects/furniture/TrashCan.h"
#include "service/day/StoreOpenCloseHandler.h"
#include "service/day/SummaryManager.h"
#include "service/day/TimeFlowManager.h"
#include "service/routing/EntryExitZone.h"
#include "service/routing/FoodWaitZone.h"
#include "shop/board/MenuBoardGroup.h"
#include "shop/desk/PCDesk.h"

namespace {

/// Far more than the pieces of one type that the restaurant has room for.
constexpr int CATEGORY_KEYS_PER_TYPE = 1000;
constexpr int SMALLEST_CROWD = 2;

} // namespace

void Store::Describe(Fields& fields) {
    fields("_bgmId", _bgmId);
    fields("_entryExitZone", _entryExitZone);
    fields("_foodWaitZone", _foodWaitZone);
    fields.Required("_openCloseHandler", _openCloseHandler);
    fields("_staffTrashCans", _staffTrashCans);
    fields("_pcDesk", _pcDesk);
    fields("_menuBoard", _menuBoard);
    fields("OnOpen", OnOpen);
    fields("OnClose", OnClose);
}

void Store::Init(int storeId) {
    if (std::exchange(_isInit, true)) return;
    _id = storeId;
    InitRegistry();
    if (_entryExitZone) _entryExitZone->Init();
    if (_foodWaitZone) _foodWaitZone->Init();
    TimeFlowManager::Instance()->OnClose.Add(_openCloseHandler, &StoreOpenCloseHandler::OnCloseTime);
    SummaryManager::OnConfirmEvent().Add(this, &Store::ResetCustomerCount);

    _storeKey = fmt::format("Store_{0}", _id);
    _openCloseHandler->OnOpen.Add(this, [this] { SetOpen(true); });
    _openCloseHandler->OnClose.Add(this, [this] { SetOpen(false); });
    // The listeners and the key must be in place before this toggle: the events it raises reach
    // SetOpen, which writes the flag under _storeKey.
    if (Engine::Settings::GetInt(_storeKey) == 1) {
        _openCloseHandler->ToggleShopStatus();
        Util::SimpleTM::SimpleToastMessage::Hide();
    }
}

void Store::InitRegistry() {
    using namespace Common::Helper::DictionaryHelper;
    InitializeNestedDictionary(FurnitureTypeDict);
    // This map has no key generator of its own, since CategoryKey derives its keys from the ids
    // within each type.
    InitializeNestedDictionary(FurnitureCategoryTypeDict);
    InitializeNestedDictionary(IngredientTypeDict);
    InitializeNestedDictionary(FoodTypeDict);
    InitializeNestedDictionary(BoxTypeDict);
    EnsureKeyGenerator(FurnitureUniqueKeyDict);
    EnsureKeyGenerator(IngredientUniqueKeyDict);
    EnsureKeyGenerator(FoodUniqueKeyDict);
    EnsureKeyGenerator(BoxUniqueKeyDict);
    InitializeValueDictionary(FoodAmountDict);
}

// The 2 keeps the other types clear of the two table ranges: a type with value 3 and id 5 gets (2
// + 3) * 1000 + 5 = 5005. Ids must stay below 1000, or a key would run into the next type's range.
int Store::CategoryKey(FurnitureType type, int id) {
    if (type == FurnitureType::TableForTwo) return id;
    if (type == FurnitureType::TableForFour) return CATEGORY_KEYS_PER_TYPE + id;
    return (2 + static_cast<int>(type)) * CATEGORY_KEYS_PER_TYPE + id;
}

void Store::SetOpen(bool isOpen) {
    // Flag and setting are written before the event, so a listener that asks IsOpen gets the new
    // state.
    _isOpen = isOpen;
    Engine::Settings::SetInt(_storeKey, isOpen ? 1 : 0);
    (isOpen ? OnOpen : OnClose)();
}

void Store::AddCustomerCount(int amount) {
    _customerCount += amount;
    // Another store's count still changes but leaves the sound alone. For the current one, going
    // from 1 to 2 starts the ambience and going back to 1 stops it.
    if (this != StoreManager::Instance()->Store()) return;
    if (_customerCount >= SMALLEST_CROWD)
        SoundManager::Instance()->PlayAmbientBGM(AmbientBGMId::AmbienceBGM);
    else
        SoundManager::Instance()->StopAmbientBGM();
}

void Store::ResetCustomerCount() {
    // Goes through the adder so that the ambience stops too: a count of 5 adds -5 and ends at 0.
    AddCustomerCount(-_customerCount);
}

void Store::PlayBGM() {
    SoundManager::Instance()->PlayBGM(_bgmId);
}

void Store::ActivateOpenCloseHandler(bool isActive) {
    if (Engine::Collider* collider = _openCloseHandler->TriggerCollider()) collider->SetEnabled(isActive);
}

void Store::ActivateTrashCans(bool isActive) {
    for (TrashCan* can : _staffTrashCans)
        if (can && can->TriggerCollider()) can->TriggerCollider()->SetEnabled(isActive);
}

void Store::ActivateComputer(bool isActive) {
    if (_pcDesk && _pcDesk->TriggerCollider()) _pcDesk->TriggerCollider()->SetEnabled(isActive);
}

TrashCan* Store::GetFirstStaffTrashCan() const {
    return _staffTrashCans.empty() ? nullptr : _staffTrashCans.front().Get();
}
