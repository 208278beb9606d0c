/*
 * Declares a furniture card that keeps no model of its own: whoever owns it passes the model in at
 * Init and at each later refresh.
 */
#pragma once

#include "core/common/Enums.h"
#include "shop/computer/Widgets.h"

namespace Game::Computer {

class FurnitureProductModel;

/// A furniture card: the piece, its price, its two conditions and the purchase button.
class FurnitureProductView : public Component {
public:
    void Init(Action<> purchaseAction, const FurnitureProductModel& model);
    void Refresh(const FurnitureProductModel& model);
    void CheckMeetCondition(const FurnitureProductModel& model);
    // The two conditions come as separate results because a card can meet one and still fail the
    // other, and each has its own text.
    void RefreshCondition(bool isLevelMet, bool isFurnitureMet, int level, FurnitureType furniture);
    void RefreshLevelCondition(bool isMeet, int level);
    void RefreshFurnitureCondition(bool isMeet, FurnitureType furniture);
    // Touches the button alone, so texts and conditions stay as the last refresh left them.
    void RefreshPurchase(bool isPurchased) { _purchase.ShowPurchase(isPurchased); }
    void OnButtonEvent(Engine::Button* button);

    void Describe(Fields& fields) override;

private:
    Ref<Engine::Image> _image;
    Ref<Engine::Label> _nameText, _descText, _requiredFurnitureText, _requiredLevelText, _priceText;
    PurchaseButton _purchase;
    Action<> _purchaseAction;
};

} // namespace Game::Computer
