#pragma once

#include "core/Types.h"

namespace Engine {
class Label;
class Slider;
} // namespace Engine

/// The HUD's top right: money, energy, the store's level and the experience bar.
class RightUpUI : public Component {
public:
    void RefreshMoney(float money);
    void RefreshEnergy(int energy);
    /// Levels count from 0 and are shown from 1.
    void RefreshLevel(int level);
    void RefreshExp(int exp);
    void Refresh();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }

    Ref<Engine::Label> _levelText, _moneyText, _energyText;
    Ref<Engine::Slider> _exp;
};
