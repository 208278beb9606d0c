#pragma once

#include <string>

#include "core/Types.h"
#include "core/common/Enums.h"
#include "core/save/UniqueKeyGenerator.h"
#include "core/sound/SoundIds.h"

class Box;
class Casher;
class Customer;
class EntryExitZone;
class Food;
class FoodWaitZone;
class Furniture;
class Ingredient;
class MenuBoardGroup;
class PCDesk;
class StoreOpenCloseHandler;
class TrashCan;

/// The restaurant: the registry of what stands and lies in it, its open flag, its crowd and its fixtures.
class Store : public Component {
public:
    /// By id, in the order of registration.
    template <class T>
    using IdMap = OrderedMap<int, Ref<T>>;

    /// Only the first call counts.
    void Init(int storeId);

    int Id() const { return _id; }
    bool IsOpen() const { return _isOpen; }
    ::PCDesk* PCDesk() const { return _pcDesk; }
    MenuBoardGroup* MenuBoard() const { return _menuBoard; }
    StoreOpenCloseHandler* OpenCloseHandler() const { return _openCloseHandler; }

    IdMap<Furniture>& GetFurnitureDictionary(FurnitureType type) { return FurnitureTypeDict[type]; }
    /// A piece's key in `FurnitureCategoryTypeDict`, where ids of different types meet: a table for two has its id,
    /// a table for four 1000 + its id. A customer's `TableId` is this key.
    static int CategoryKey(FurnitureType type, int id);

    /// Customers inside. From two on, the crowd can be heard.
    int CustomerCount() const { return _customerCount; }
    void AddCustomerCount(int amount);
    void ResetCustomerCount();
    void PlayBGM();

    // These switch the tap colliders of the fixtures.
    void ActivateOpenCloseHandler(bool isActive);
    void ActivateComputer(bool isActive);
    void ActivateTrashCans(bool isActive);
    /// Null when there is none.
    TrashCan* GetFirstStaffTrashCan() const;

    // Where customers go. The bodies are in service/.
    void EnterCustomer(Customer* customer);
    Vec3 GetExitPosition(int entryIndex);
    void SendCustomerHome(Customer* customer);
    void AddCustomerToFoodWaitZone(Customer* customer);
    void AddCustomerToQueue(Customer* customer);
    void CounterTakeOrder(Customer* customer);
    void AddCustomerToTable(Customer* customer);
    void AddCustomerToOwnTable(Customer* customer);
    void EatAtOwnTable(Customer* customer);
    void EndEatAtOwnTable(Customer* customer);
    void RemoveCustomerToTable(Customer* customer);
    void AddPickUpDesk(Customer* customer);
    void AddCustomerToTrashCan(Customer* customer);
    void RemoveCustomerToTrashCan(Customer* customer);
    void AddCasherToCounter(Casher* casher);
    void CompleteOrderFromCounter(Casher* casher);
    /// The places in all queues, taken or not.
    int GetAllCounterQueueCount();
    int GetAllCounterInCustomerCount();
    Vec3 GetFoodWaitZonePosition();
    /// By `CategoryKey`; null when there is none.
    Furniture* GetFurniture(FurnitureCategoryType category, int id);

    void Describe(Fields& fields) override;

    // The registry. Every member of an enumeration has its entry; `StoreManager` adds and removes the objects.
    OrderedMap<FurnitureType, IdMap<Furniture>> FurnitureTypeDict;
    OrderedMap<FurnitureCategoryType, IdMap<Furniture>> FurnitureCategoryTypeDict;
    OrderedMap<FurnitureType, UniqueKeyGenerator> FurnitureUniqueKeyDict;
    OrderedMap<IngredientType, IdMap<Ingredient>> IngredientTypeDict;
    OrderedMap<IngredientType, UniqueKeyGenerator> IngredientUniqueKeyDict;
    OrderedMap<FoodType, IdMap<Food>> FoodTypeDict;
    OrderedMap<FoodType, UniqueKeyGenerator> FoodUniqueKeyDict;
    /// Foods waiting to be served. Registering one raises it; only serving lowers it.
    OrderedMap<FoodType, int> FoodAmountDict;
    OrderedMap<BoxType, IdMap<Box>> BoxTypeDict;
    OrderedMap<BoxType, UniqueKeyGenerator> BoxUniqueKeyDict;

    Event<> OnOpen;
    Event<> OnClose;

private:
    void InitRegistry();
    /// Follows the sign.
    void SetOpen(bool isOpen);

    int _id = 0;
    bool _isInit = false;
    bool _isOpen = false;
    std::string _storeKey;
    int _customerCount = 0;
    BGMId _bgmId{};
    Ref<EntryExitZone> _entryExitZone;
    Ref<FoodWaitZone> _foodWaitZone;
    Ref<StoreOpenCloseHandler> _openCloseHandler;
    Ref<::PCDesk> _pcDesk;
    Ref<MenuBoardGroup> _menuBoard;
    std::vector<Ref<TrashCan>> _staffTrashCans;
};
