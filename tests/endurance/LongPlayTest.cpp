/*
 * Lets the bot play whole days from a new game and checks the books after each one, at several
 * frame rates. A hook watches the number of scene objects after every frame, while the thirty-day
 * careers also compare memory and objects between day 20 and day 30.
 */
#include <nlohmann/json.hpp>

#include "endurance/Endurance.h"
#include "playtest/Reports.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Guided.h"
#include "playtest/bot/Pantry.h"

using namespace Playtest;

namespace {

struct Career {
    int seed;
    int framesPerSecond;
    int days;
};

void PrintTo(const Career& career, std::ostream* out) {
    *out << "seed" << career.seed << "_" << career.framesPerSecond << "fps_" << career.days << "days";
}

class LongPlayTest : public GameTest, public testing::WithParamInterface<Career> {};

TEST_P(LongPlayTest, ANewGameAddsUpEveryDayAndDoesNotGrow) {
    options.seed = GetParam().seed;
    framesPerSecond = GetParam().framesPerSecond;
    Restart();
    PlayTutorial(*pilot);

    // The pools are made large enough at start-up.
    pilot->afterFrame = [objects = Engine::Scene::ObjectCount()](double) mutable {
        EXPECT_EQ(Engine::Scene::ObjectCount(), objects) << "objects were made or destroyed";
        objects = Engine::Scene::ObjectCount();
    };
    // Starting from 0, the first day's figures must explain all the money held at its end.
    float money = 0;
    Engine::Json settled;
    for (int day = 1; day <= GetParam().days; ++day) {
        SCOPED_TRACE(testing::Message() << "day " << day);
        DayFigures figures = Bot(*pilot).PlayDays(1).front();
        EXPECT_GT(figures.served, 0);
        // From day 3 the tax is a tenth of the revenue: 25 on 250.
        EXPECT_NEAR(figures.tax, day >= 3 ? figures.revenue / 10 : 0, 0.011);
        // With 100 from the day before, 250 earned, 80 spent and 25 tax, 245 must be left.
        EXPECT_NEAR(figures.money, money + figures.revenue - figures.spending - figures.tax, 0.0151);
        money = figures.money;
        ASSERT_THAT(pilot->Check(), testing::IsEmpty());

        if (day == 20) settled = StatsReport(*pilot);
        if (day != 30) continue;
        Engine::Json now = StatsReport(*pilot);
        std::cout << "day 20: " << settled << "\nday 30: " << now << '\n';
        // Growth from 200 to 210 passes, to 211 it fails.
        for (const char* figure : {"objects", "rss_mb"})
            EXPECT_NEAR(now[figure].get<double>() / settled[figure].get<double>(), 1, 0.05) << figure;
    }
}

INSTANTIATE_TEST_SUITE_P(Short, LongPlayTest, testing::Values(Career{1, 60, 3}, Career{2, 20, 2}, Career{3, 120, 1}));
INSTANTIATE_TEST_SUITE_P(Soak, LongPlayTest,
                         testing::Values(Career{1, 60, 30}, Career{2, 60, 30}, Career{3, 60, 30}, Career{4, 60, 30},
                                         Career{5, 60, 30}, Career{6, 20, 16}, Career{7, 120, 16}));

} // namespace
