// What a tap on a ticket does. The ticket's looks are in OrderView.cpp.

#include "core/save/InteractionLogger.h"
#include "core/sound/SoundManager.h"
#include "core/store/Store.h"
#include "core/store/StoreManager.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/input/Haptics.h"
#include "engine/ui/UiGroup.h"
#include "kitchen/food/Drink.h"
#include "kitchen/food/FoodStorage.h"
#include "kitchen/trays/Tray.h"
#include "service/customers/Customer.h"
#include "service/customers/CustomerManager.h"
#include "service/dining/PickupDesk.h"
#include "service/orders/OrderManager.h"
#include "service/orders/OrderManagerController.h"
#include "service/orders/OrderView.h"
#include "service/routing/StandingPieces.h"

using Util::SimpleTM::SimpleToastMessage;

void OrderView::CallCustomer() {
    Engine::Haptics::Tap();
    // The highlight itself decides, so a tap is judged by the last RefreshHighlight and not by a
    // new look at the stock.
    if (_enableObjectCanvasGroup->Alpha() == 0) return SimpleToastMessage::Show("<color=red>Not to ready order!!");
    // Both refusals come before any food is moved, so the ticket stays as it was and can be tapped
    // again.
    if (!FindEmptyTrayAndPickupDesk(CustomerManager::Instance()->GetCustomer(_order))) return;

    // Taps stop first, so that a second tap cannot serve the order again while the ticket leaves.
    // The order is dropped only after the listeners and the controller have been handed the
    // ticket.
    _canvasGroup->SetTakesTouches(false);
    OnCallCustomer(this);
    _controller->CompleteOrder(this);
    _order = nullptr;
    RefreshHighlight();
}

bool OrderView::FindEmptyTrayAndPickupDesk(Customer* customer) {
    if (!customer) return false;
    const auto desks = StandingPieces<::PickupDesk>(
        StoreManager::Instance()->Store()->GetFurnitureDictionary(FurnitureType::PickupDesk));
    // The first standing desk whose GetEmptyTray gives a tray wins, in registry order.
    const auto desk = std::ranges::find_if(desks, &::PickupDesk::GetEmptyTray);
    if (desk == desks.end()) {
        SimpleToastMessage::Show("<color=red>All trays are using now!!");
        return false;
    }
    _pickupDesk = *desk;
    Tray& tray = *_pickupDesk->GetEmptyTray();

    // GatherFoods comes first because it lowers the store's amounts, so the other orders are
    // matched again with these foods no longer counted. It also fills the list that
    // TakeFoodsOffShelves works through.
    GatherFoods(tray);
    OrderManager::Instance()->CheckMatchOrders();
    TakeFoodsOffShelves(customer->IsTable());
    // The copy is made after the foods have been placed on the desk's tray. Table guests get the
    // default kind, the others a paper bag.
    customer->SetTray(tray.CopyTray(customer->IsTable() ? TrayType::Default : TrayType::PaperBag));

    InteractionLogger::LogInteraction(InteractionCategory::Customer, InteractionAction::Call);
    _pickupDesk->Call(customer);
    OrderManager::Instance()->RemoveReceivedOrder(_order);
    SoundManager::Instance()->PlayFX(SoundId::Call_Customer_Ring);
    return true;
}

void OrderView::GatherFoods(Tray& tray) {
    Store& store = *StoreManager::Instance()->Store();
    _foodsToRemove.clear();
    for (const auto& [type, amount] : _order->Foods()) {
        int taken = 0;
        // Foods are only collected here. The store's registry is updated later, in
        // TakeFoodsOffShelves, so this loop does not change the map it walks.
        for (const auto& [id, food] : store.FoodTypeDict[type]) {
            // With an amount of 2, the foods at counts 0 and 1 are taken and the third ends the
            // loop.
            if (taken++ >= amount) break;
            // A burger counts from the moment it sets off for the warmer, so it may still be in the air.
            food->StopFlights();
            food->SetRigidbodyKinematic(true);
            _foodsToRemove.push_back(food);
            tray.PlaceFood(food, true);
        }
        // The amount is lowered only when it covers the order, so it cannot go below zero here: 3
        // held less 2 ordered leaves 1.
        if (int& held = store.FoodAmountDict[type]; held >= amount) held -= amount;
    }
}

void OrderView::TakeFoodsOffShelves(bool isTable) {
    for (Food* food : _foodsToRemove) {
        // The storage has to be told before the food's link to it is cleared below. A food without
        // a storage skips this step.
        if (FoodStorage* storage = food->CurrentStorage()) storage->RemoveFood(food);
        if (auto* drink = dynamic_cast<Drink*>(food)) drink->ResetButtonStatus();
        food->SetCurrentStorage(nullptr);
        if (isTable) food->AnimateAppearance(AnimationOptions::Shaking);
        InteractionLogger::LogInteraction(InteractionCategory::Food, InteractionAction::Sell, food->Type());
        StoreManager::Instance()->ManageObjectOnDictionary(food->Type(), SaveCategories::Food, food, false);
    }
}
