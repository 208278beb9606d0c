/*
 * Listens for taps while enabled; a tap runs the pending action before the calculator layout
 * opens.
 */
#include "service/checkout/PaymentInteract.h"

#include "core/ui/InGameUI.h"
#include "core/ui/UIManager.h"
#include "service/checkout/CheckoutHud.h"

void PaymentInteract::OnEnable() {
    RegisterOnEventTrigger();
}

void PaymentInteract::OnDisable() {
    RemoveOnEventTrigger();
}

void PaymentInteract::OnClick() {
    // Emptied before the call, so the action may set its own successor.
    std::exchange(OnClickAction, nullptr)();
    CheckoutHud::HideRefusalButtons();
    OpenLayout(*UIManager::InGameUI()->Calculator());
}
