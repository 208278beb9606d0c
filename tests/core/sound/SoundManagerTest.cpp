/*
 * Plays a started game and checks what its sound manager does, either by the clip name on a source
 * or by the loudness of the captured output. Tests that listen must call `Audio::StartCapture`
 * before they use `PeakOver`. The options for effects and music are switched during play to show
 * which sounds each one governs.
 */
#include "core/sound/SoundManager.h"

#include <set>

#include "core/save/UserOptions.h"
#include "core/store/StoreManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/scene/Scene.h"
#include "playtest/skills/Shopping.h"
#include "playtest/skills/Walking.h"
#include "support/GameTest.h"
#include "support/Listening.h"

using namespace Engine;

namespace {

class SoundManagerTest : public GameTest {
protected:
    static SoundManager& Sound() { return *SoundManager::Instance(); }
    static SoundEmitter& Source(std::string_view name) { return *Sound().Object()->Find(name)->Get<SoundEmitter>(); }
    // Names the clip last put on the shared effects source; the name is empty until an effect has
    // played.
    static std::string Effect() { return Source("Effects").Clip().Name(); }

    float PeakOver(float seconds) {
        // Throws away what was captured earlier, so the peak covers this wait alone.
        Audio::TakeCapture();
        pilot->Wait(seconds);
        return Peak(Audio::TakeCapture());
    }
};

TEST_F(SoundManagerTest, EveryIdHasItsOwnClipAndAnIndexChoosesAmongVariants) {
    Start(StoredGame());
    // The empty name is already in the set, so an id without a clip fails just as a duplicate
    // does.
    std::set<std::string> names{""};
    for (const SoundId id : EnumValues<SoundId>())
        EXPECT_TRUE(names.insert(Sound().GetFX(id, 0).Name()).second) << EnumName(id);

    EXPECT_EQ(Sound().GetFX(SoundId::Calculator_Button, 7).Name(), "effects/calculator-button#1");
    names.clear();
    // With -1 the choice varies between calls, and fifty calls must bring up all three variants.
    for (int i = 0; i < 50; ++i) names.insert(Sound().GetFX(SoundId::Paper, -1).Name());
    EXPECT_EQ(names.size(), 3u);
}

TEST_F(SoundManagerTest, OnlyRateLimitedEffectsAreDroppedAndOnlyTheyMoveTheWindow) {
    Start(StoredGame());
    pilot->Wait(1);
    Sound().PlayFX(SoundId::Coin);
    pilot->Frame();
    Sound().PlayFX(SoundId::Wrong);
    EXPECT_EQ(Effect(), "effects/coin");
    Sound().PlayFX(SoundId::Trash, 0);
    EXPECT_EQ(Effect(), "effects/trash");
    pilot->Frame();
    // Wrong was dropped a frame after Coin but plays now. Had Trash restarted the window, it would
    // be dropped again.
    Sound().PlayFX(SoundId::Wrong);
    EXPECT_EQ(Effect(), "effects/wrong");
}

TEST_F(SoundManagerTest, AnEffectOnItsOwnSourceNeedsOnlyTheEffectsOption) {
    Start(StoredGame());
    auto* own = Scene::Create("Own")->Add<SoundEmitter>();
    Source("Effects").Object()->Destroy();
    pilot->Frame();

    Sound().PlayFX(own, SoundId::Grill_Cooking, 0);
    EXPECT_TRUE(own->IsPlaying());
    EXPECT_EQ(own->Clip().Name(), "effects/grill-cooking");
    // Without this stop the first sound could still be playing and hide that the second call did
    // nothing.
    own->Stop();
    UserOptions::SetEnableSFX(false);
    Sound().PlayFX(own, SoundId::Grill_Cooking, 0);
    EXPECT_FALSE(own->IsPlaying());
}

TEST_F(SoundManagerTest, TheMusicPlaysFromTheStartAndTheOptionsSilenceEverything) {
    Start(StoredGame());
    Audio::StartCapture();
    EXPECT_GT(PeakOver(2), 0.05f);
    EXPECT_EQ(Source("Music").Volume(), SoundManager::BGM_VOLUME);

    UserOptions::SetEnableSFX(false);
    UserOptions::SetEnableBGM(false);
    EXPECT_GT(PeakOver(1.1f), 0) << "it fades out";
    // Two customers would start the crowd and a purchase would make an effect, so complete silence
    // shows that both are held back.
    StoreManager::Instance()->Store()->AddCustomerCount(2);
    Playtest::AddToCart(*pilot, IngredientType::Bread, 1);
    EXPECT_EQ(Peak(Audio::TakeCapture()), 0);
    EXPECT_FALSE(Sound().GetFX(SoundId::Door, 0));

    UserOptions::SetEnableBGM(true);
    EXPECT_GT(PeakOver(1), 0.05f);
}

TEST_F(SoundManagerTest, TheMusicComesOnInAGameThatWasStartedWithoutIt) {
    Start(StoredGame().Set("uo_bgm", 0));
    Audio::StartCapture();
    EXPECT_EQ(PeakOver(1), 0);
    UserOptions::SetEnableBGM(true);
    EXPECT_GT(PeakOver(2), 0.05f);
}

TEST_F(SoundManagerTest, TheCrowdNeedsTwoCustomersAndStaysBehindWhenThePlayerWalksOut) {
    Start(StoredGame());
    Store& store = *StoreManager::Instance()->Store();
    // The running count is 1, 2, 1, 2, and the crowd is heard at 2. Each wait leaves time for the
    // change to take hold.
    for (const auto& [change, isHeard] : {std::pair{1, false}, {1, true}, {-1, false}, {1, true}}) {
        store.AddCustomerCount(change);
        pilot->Wait(1.1f);
        EXPECT_EQ(Source("Crowd").IsPlaying(), isHeard);
    }
    Playtest::WalkTo(*pilot, {16.8f, 0, 7});
    pilot->Wait(1.1f);
    EXPECT_FALSE(Source("Crowd").IsPlaying());
    EXPECT_TRUE(Source("Music").IsPlaying());
}

TEST_F(SoundManagerTest, TheComputerBeepsAsItOpensAndClicksOnlyWhileItIsOpen) {
    Start(StoredGame());
    // The computer is still closed, so this click must leave the effects source untouched.
    Sound().PlayClickSound();
    EXPECT_EQ(Effect(), "") << "nor do the cards click as they are built";
    Playtest::OpenComputer(*pilot);
    EXPECT_EQ(Effect(), "effects/pc-beep");
    Playtest::ShowRecipe(*pilot, FoodType::BBurger);
    EXPECT_EQ(Effect(), "effects/pc-click");
}

} // namespace
