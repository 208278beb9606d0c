#pragma once

#include "core/game/Singleton.h"
#include "core/save/UniqueKeyGenerator.h"
#include "service/orders/Order.h"

class Store;

/// One row of the spawn table: the seconds between two customers below that store level.
struct SpawnData {
    int storeLevel = 0;
    float spawnTime = 0;

    void Describe(Fields& fields);
};

/// Keeps the restaurant supplied with customers, and saves those who have paid until they are served.
class CustomerManager : public Singleton<CustomerManager> {
public:
    void Describe(Fields& fields) override;

    /// Hooks into the day and brings the saved customers back.
    void Init();
    /// Starts the spawning.
    void Create(int level);
    void RefreshSpawnTime(int level);
    void ReturnCustomer(Customer* customer);
    void AllCustomersReturn();

    void SaveCustomerData(Customer* customer);
    void DeleteCustomerData(Customer* customer);

    Customer* GetCustomer(const OrderPtr& order) const;
    /// Everyone who is about, on the street too.
    const std::vector<Ref<Customer>>& Customers() const { return _customers; }
    /// In per cent.
    float ProbabilityGoHome() const { return _probabiltyGoHome; }

private:
    static constexpr int EXTRA_CUSTOMER_COUNT = 5;

    static Store& SelectStore();
    static CustomerType SelectCustomerType(bool isVIP);
    static void RegisterEvent(Store& store, Customer& customer);
    static void ReleaseEvent(Store& store, Customer& customer);

    Routine CoCreate();
    void CerateCustomer();
    /// Null when the type has no pool.
    Customer* SpawnCustomer(CustomerType type);
    void LoadCustomers();
    bool IsTutorialCustomer() const;
    float CheckSpawnTime() const;

    std::vector<SpawnData> _spawnDatas;
    float _probabiltyGoHome = 30;
    std::vector<Ref<Customer>> _customers;
    float _spawnTime = 5;
    int _spawnCount = 0;
    int TUTORIAL_POINT_START_SPAWN_COUNT_LIMIT = 2;
    bool _isCreatePause = false;
    UniqueKeyGenerator _uniqueKeyGenerator;
};
