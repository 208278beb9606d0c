#pragma once

#include "core/Types.h"

namespace Engine {
class Label;
class UiGroup;
} // namespace Engine

/// The screen of the counter's till. Amounts are dollars.
class PosMachineController : public Component {
public:
    static bool IsSameAmount(float a, float b) { return std::abs(a - b) <= 1e-4f; }

    void Describe(Fields& fields) override;

    void Init() { UpdateTotalPrice(false, 0, 0, 0, 0); }
    void UpdateTitle(const std::string& text);
    /// A negative amount leaves its line as it is.
    void UpdateTotalPrice(bool isCash, float total, float received, float change, float give);

private:
    Ref<Engine::UiGroup> _cashPaymentGroup;
    Ref<Engine::Label> _titleText, _totalText, _receivedText, _changeText, _giveText;
};
