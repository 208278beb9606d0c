#pragma once

#include "core/save/InteractionLogger.h"
#include "core/store/StoreManager.h"
#include "core/ui/UIManager.h"
#include "engine/storage/Settings.h"
#include "player/Player.h"
#include "player/hands/PlayerHandContainer.h"
#include "playtest/skills/Cookers.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Stocking.h"
#include "support/GameTest.h"

/// A game with one of the three cooking stations in it. The invariants hold its saved counts and the colours of its
/// buttons to what it contains, all through each test.
template <class Station>
class CookersTest : public GameTest {
protected:
    static constexpr float CookingTime = 10.1f;

    static Station& TheStation() { return *Engine::Scene::FindFirst<Station>(); }
    static Store& TheStore() { return *StoreManager::Instance()->Store(); }
    static int Carried() { return Player::Current()->PlayerHandContainer()->Count(); }

    /// Taps a physical button, or presses one of the HUD's, and expects that toast.
    void ExpectAnswer(Component* button, std::string_view toast) {
        if (pilot->CanPress(button))
            pilot->Press(button);
        else
            pilot->Tap(*button->Object());
        EXPECT_TRUE(pilot->Await([&] { return pilot->Shows(toast); }, 0.5f)) << toast;
    }

    const Vec3 kitchenFloor{16, 0, 19.6f};
};
