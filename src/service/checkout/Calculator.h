#pragma once

#include "core/Types.h"

namespace Engine {
class Label;
class UiGroup;
} // namespace Engine

/// The checkout's keys on the HUD: coins and bills for cash, digits for a card.
class Calculator : public Component {
public:
    void Describe(Fields& fields) override;

    /// Hides both layouts and clears what was typed.
    void Init();
    /// `giveChange` gets cents.
    void EnableCashLayout(Action<> confirm, Action<> reset, Action<float> giveChange);
    /// `confirmCard` gets dollars.
    void EnableCreditCardLayout(Action<float> confirmCard);

    void GiveChange(float cents);
    void ResetCashes();
    void ConfirmCash();

    void NumberInput(int digit);
    void DotInputCard();
    void BackInputCard();
    void ConfirmCard();

    bool IsCashShown() const;
    bool IsCardShown() const;
    const std::string& CardInput() const { return _sb; }

private:
    void ShowLayouts(bool cash, bool card);
    void SetCardInput(std::string text);

    Action<> OnConfirmCash, OnResetCash;
    Action<float> OnGiveChangeCash, OnConfirmCard;
    Ref<Engine::Label> _cardInput;
    Ref<Engine::UiGroup> _cashGroup, _cardGroup;
    int _maxNumberCount = 7;
    int _dotCount = 0;
    int _numberCountAfterDot = 0;
    std::string _sb;
};
