#pragma once

#include "objects/furniture/Furniture.h"
#include "objects/furniture/ITargetPoint.h"

class Casher;
class Currency;
class Customer;
class PosMachineController;
class RandomPositionGenerator;

/// Its number is also that of the counter's clip for a successful payment.
enum class PaymentID { Card, Cash };
enum class EExistPersonType { None, Player, Casher };

/// The checkout: it lines its customers up, and takes the payment of the one at the front.
class Counter : public Furniture, public ITargetPoint {
public:
    /// After each successful checkout.
    Event<> OnCompleteOrder;
    EExistPersonType ExistPersonType = EExistPersonType::None;

    void Describe(Fields& fields) override;

    void OnPointerUp() override;
    void Enable() override;
    void Disable() override;
    std::vector<Vec3> Targets() const override;

    // The queue
    void Enqueue(Customer* customer);
    void RefreshQueuePosition();
    bool IsQueueFull() const { return GetCustomerCount() >= _maxQueueSize; }
    int GetCustomerCount() const { return static_cast<int>(_customerList.size()); }
    int MaxQueueSize() const { return _maxQueueSize; }
    const std::vector<Ref<Customer>>& Queue() const { return _customerList; }
    Customer* FirstCustomer() const;

    // The checkout
    /// Prices the order and arms the customer's cash or card. Null stands for the front customer.
    void TakeOrder(Customer* customer);
    void SetPaymentStatus(bool isCash, Customer* customer);
    void PlaceCash(float cents);
    void ResetCashes();
    void ConfirmCash();
    void ConfirmCard(float amount);
    void CompleteCalculate(bool isSuccess);
    /// Books the sale and clears the counter for the next customer.
    void FinishCheckout();
    /// Clears the change, the screen and the calculator.
    void InitProps();
    void EnableFirstCustomerCurrency(bool enabled);
    InteractableObject* GetFirstCustomerCurrency() const;
    /// From now on he takes the payments here.
    void SetUpStaff(Casher* casher);

    /// In dollars.
    float CurrentTotalPrice() const { return _currentTotalPrice; }
    float CurrentReceivedCash() const { return _currentReceivedCash; }
    /// The change laid out so far, in cents.
    float CurrentChangeAmount() const { return _currentChangeAmount; }

protected:
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 OrderPoint() const;
    void SendToPlace(int index);
    void HandleOrderReception(Customer& customer);
    void ShowAmounts(bool isCash);
    void TakeBackChange();

    Ref<SceneObject> _targetPoint;
    Ref<RandomPositionGenerator> _targetChangePoint;
    Ref<PosMachineController> _posMachinController;
    float QUEUE_GAP = 1;
    std::vector<Ref<Customer>> _customerList;
    std::vector<Ref<Currency>> _currencyList;
    Ref<Casher> _casher;
    float _currentTotalPrice = 0;
    float _currentReceivedCash = 0;
    float _currentChangeAmount = 0;
    int _maxQueueSize = 0;
    Vec3 LOOK_TARGET_POSITION_OFFSET{-0.5f, 0, 0};
    PaymentID _currentCustomerPayment = PaymentID::Card;
};
