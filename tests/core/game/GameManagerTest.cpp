/*
 * Tests the game manager in a running game. StoredGame prepares the saved values, Start brings the
 * game up with them, and the results are read from the player's record, the settings or what the
 * pilot finds on the screen. The last two tests let the pilot advance frames or time to check
 * behaviours and routines.
 */
#include "core/game/GameManager.h"

#include "core/common/Helper.h"
#include "core/data/StaticsManager.h"
#include "core/game/BaseBehaviour.h"
#include "core/save/PlayerSaveableData.h"
#include "core/ui/UIManager.h"
#include "core/ui/hud/ProgressUI.h"
#include "engine/app/Platform.h"
#include "engine/assets/Resources.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "player/Player.h"
#include "support/GameTest.h"

using namespace testing;
namespace Settings = Engine::Settings;

using GameManagerTest = GameTest;

TEST_F(GameManagerTest, StartsToTheHudWithTheStoredValues) {
    // Level and day are stored from 0 and shown from 1, hence Store Level 4 and Day 05. The
    // unreadable experience has to load as 0 and not stop the start.
    Start(StoredGame().Money(1234.5f).Level(3).Day(4).Set("PlayerDataType_Exp", "broken"));

    EXPECT_TRUE(GameManager::Instance()->IsInit());
    EXPECT_TRUE(Engine::Services::IsAnalyticsStarted() && Engine::Services::IsSocialStarted());
    for (const char* text : {"$1234.50", "Store Level 4", "Day 05"}) EXPECT_TRUE(pilot->Shows(text)) << text;
    EXPECT_EQ(Player::Current()->GetExp(), 0);
    EXPECT_FALSE(Settings::HasKey("player_data"));
}

TEST_F(GameManagerTest, ALevelUpDropsTheSpareExperienceAndIsAnnouncedOnce) {
    Start(StoredGame());
    GameManager& game = *GameManager::Instance();
    int levelUps = 0;
    game.OnPlayerLevelUp.Add([&] { ++levelUps; });
    const auto progress = [&] { return std::tuple(game.Player()->GetLevel(), game.Player()->GetExp(), levelUps); };

    // SetExp adds to what is there. The loss of 50 stops at 0, as 99 more makes exactly 99.
    // Another 250 raises just one level, and the rest is dropped instead of carried over.
    game.SetExp(-50);
    game.SetExp(99);
    EXPECT_EQ(progress(), std::tuple(0, 99, 0));
    game.SetExp(250);
    EXPECT_EQ(progress(), std::tuple(1, 0, 1));
    // SetLevel adds too: 1 + 3 is 4, announced once for all three levels. 4 - 9 stops at 0 and is
    // not announced.
    game.SetLevel(3);
    EXPECT_EQ(progress(), std::tuple(4, 0, 2));
    game.SetLevel(-9);
    EXPECT_EQ(progress(), std::tuple(0, 0, 2));
}

TEST_F(GameManagerTest, CorrectingThePlayersRecordLeavesADebtAlone) {
    Start(StoredGame().Money(-2.5f).Set("player_data", R"({"_sensitivity":40,"_money":[{"Amount":-2.5,"Type":0}]})"));

    // Only the amount inside the record is raised to 0. The separate money setting keeps the debt,
    // so -2.5 and -5 make -7.5.
    EXPECT_THAT(Settings::GetString("player_data"), StartsWith(R"({"_sensitivity":40,"_money":[{"Amount":0,)"));
    EXPECT_EQ(Player::Current()->PlayerSaveableData()->Sensitivity(), 40);
    GameManager::Instance()->SetMoney(-5);
    EXPECT_EQ(Settings::GetString("PlayerDataType_Money"), "-7.5");
}

TEST_F(GameManagerTest, ALookSpeedThatThePanelCouldNotHaveSetCountsAsAbsent) {
    const auto sensitivity = [] { return Player::Current()->PlayerSaveableData()->Sensitivity(); };
    Start(StoredGame());
    const float standard = sensitivity();
    // Both ends of the range from 1 to 100 are accepted. 1e30 still fits a float but lies outside
    // the range, while 1e39 does not even fit.
    const struct {
        const char* stored;
        float loaded;
    } cases[] = {{"1", 1},          {"40", 40},          {"100", 100},       {"0.5", standard},
                 {"-40", standard}, {"100.5", standard}, {"1e30", standard}, {"1e39", standard}};
    for (const auto& [stored, loaded] : cases) {
        Start(StoredGame().Set("player_data", fmt::format(R"({{"_sensitivity":{}}})", stored)));
        EXPECT_EQ(sensitivity(), loaded) << stored;
    }
}

TEST_F(GameManagerTest, TheWipeFlagStartsANewGameButKeepsTheTables) {
    Start(StoredGame().Money(50).Level(3));
    const std::string table = Engine::Files::Join(Statics::StaticsManager::CSV_FOLDER_PATH(), "LevelData.csv");
    Engine::Files::Write(table, "id");
    // The flag is a field of the scene's template, so it is inserted there ahead of _player and
    // takes effect with the restart. The table's text is cut to a bare header to make any
    // rewriting of it visible.
    std::string managers = Engine::Resources::Bytes("templates/scene/managers.json");
    WriteResource("templates/scene/managers.json",
                  managers.insert(managers.find(R"("_player")"), R"("_deleteAllDataOnAwake": true, )"));
    Restart();

    EXPECT_TRUE(pilot->Shows("$0.00") && pilot->Shows("Store Level 1"));
    EXPECT_EQ(Engine::Files::Read(table), "id");
}

TEST_F(GameManagerTest, ABehaviourGetsTheFramesItAskedForWhileItIsEnabled) {
    struct Counting : BaseBehaviour {
        void Init() override { isUpdate = isLateUpdate = true; }
        void UpdateHandler() override { calls += 'u'; }
        void FixedUpdateHandler() override { calls += 'f'; }
        void LateUpdateHandler() override { calls += 'l'; }
        std::string calls;
    };
    Start(StoredGame());
    auto* behaviour = Engine::Scene::Create("Counting")->Add<Counting>();
    for (bool isActive : {true, false, true}) {
        behaviour->Object()->SetActive(isActive);
        pilot->Frame(2);
    }
    // Two enabled phases of two frames give four pairs of u and l. The disabled phase adds
    // nothing, and no f appears because Init did not ask for fixed updates.
    EXPECT_EQ(behaviour->calls, "ulululul");
}

TEST_F(GameManagerTest, TheTimerRoutineShowsTheBarAndReportsUntilItIsDone) {
    Start(StoredGame());
    std::vector<float> progress;
    bool isDone = false;
    GameManager::Instance()->StartRoutine(Common::Helper::Routine::TimerRoutine(
        0.5f, [&](float amount) { progress.push_back(amount); }, [&] { isDone = true; }));

    // The routine lasts 0.5 seconds and is checked at about 0.45 and 0.6, on either side of its
    // end. The last amount has to reach 1 but may exceed it.
    pilot->Wait(0.45f);
    EXPECT_FALSE(isDone);
    pilot->Wait(0.15f);
    EXPECT_TRUE(isDone);
    EXPECT_GE(progress.back(), 1);
    EXPECT_TRUE(UIManager::InGameUI()->MovingProgressUI()->Object()->IsActive());
}
