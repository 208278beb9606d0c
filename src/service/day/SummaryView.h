/*
 * Declares the view for a finished day's figures: they come in as arguments each time, and the
 * single action handed to Init is kept for later.
 */
#pragma once

#include "core/Types.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

/// The screen that ends a day.
class SummaryView : public Component {
public:
    void Describe(Fields& fields) override;

    // A second call replaces the first action, as just one is held.
    void Init(Action<> confirmAction) { _confirmAction = std::move(confirmAction); }
    void Open(int customers, int foodsSold, float spending, float revenue, float tax);
    void Close();
    void Refresh(int customers, int foodsSold, float spending, float revenue, float tax);
    void OnButtonDown(Engine::Button* button);

private:
    Ref<Engine::Label> _dayText, _customerText, _sellFoodText, _spendingText, _revenueText, _taxText, _balanceText;
    Ref<Engine::Button> _confirm;
    Action<> _confirmAction;
};
