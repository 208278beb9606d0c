/*
 * Decides whether a piece of furniture can be bought and carries the purchase out. CanPurchase
 * tests the conditions and takes the payment; Purchase then marks the piece as owned, orders its
 * delivery, saves it and tells the listeners.
 */
#include "shop/manage/FurnitureProductModel.h"

#include "core/ui/toast/SimpleToastMessage.h"
#include "shop/cart/DeliveryManager.h"
#include "shop/computer/ComputerCommand.h"
#include "shop/computer/Helper.h"
#include "shop/manage/ManageModel.h"

using Util::SimpleTM::SimpleToastMessage;

namespace Game::Computer {

EComputerSaveType SaveTypeOf(const Statics::FurnitureData& data) {
    const bool isMachine = data.category == static_cast<int>(FurnitureCategoryType::Machine);
    return isMachine ? EComputerSaveType::Machine : EComputerSaveType::Table;
}

void FurnitureProductModel::Load(bool isPurchased) {
    _isPurchased = isPurchased;
    // A purchase restored from the save raises the same event as a new one, so listeners need no
    // second path.
    if (isPurchased) ComputerCommand::FurniturePurchaseEvent()();
}

void FurnitureProductModel::Purchase(const Action<bool>& callback) {
    // Once this passes, the price has been taken, so no step below may turn back.
    if (!CanPurchase()) return callback(false);
    // Set before the event is raised, so listeners that ask IsPurchased already get true.
    _isPurchased = true;
    Helper::AddSpending(Price());
    DeliveryManager::Order(static_cast<FurnitureType>(Id()), 1);
    ComputerDataManager::Save(SaveTypeOf(Data), VariantsId(), true);
    ComputerCommand::FurniturePurchaseEvent()();
    SimpleToastMessage::Show("Purchase Success!");
    callback(true);
}

bool FurnitureProductModel::CanPurchase() const {
    // The restaurant has one place for each variant, so a second piece could never be put down.
    if (_isPurchased) return false;
    // Payment comes last because it changes the balance; an unmet level or missing furniture must
    // cost nothing.
    if (IsMeetCondition() && IsMeetPurchaseCondition()) return Helper::Calculate(CurrencyType(), Price());
    SimpleToastMessage::Show("Does not meet the requirements");
    return false;
}

bool FurnitureProductModel::IsMeetCondition() const {
    return Helper::MeetsLevel(RequiredLevel());
}

bool FurnitureProductModel::IsMeetPurchaseCondition() const {
    const Ref<FurnitureProduct>* first = ManageModel::Furniture().Find(GetRequiredFurniture());
    // No card under that type means the requirement can't be bought here, so it counts as met
    // instead of blocking the piece for good.
    return !first || (*first)->IsPurchased();
}

} // namespace Game::Computer
