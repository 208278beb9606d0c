#pragma once

#include "shop/computer/Widgets.h"

namespace Game::Computer {

/// The player's money on the computer's screen, which covers the HUD's.
class BalanceView : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    void Refresh(float money);

    Ref<Engine::Label> _moneyText;
};

} // namespace Game::Computer
