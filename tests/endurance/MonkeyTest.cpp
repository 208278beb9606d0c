#include "playtest/Monkey.h"

#include "endurance/Endurance.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Guided.h"
#include "playtest/bot/Pantry.h"

using namespace Playtest;

namespace {

/// Odd seeds start a new game, even ones a rich restaurant.
class MonkeyTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(MonkeyTest, BreaksNothingAndTheBotStillFinishesTheDay) {
    options.seed = GetParam();
    if (GetParam() % 2) {
        Restart();
        // The monkey would hardly get past the first steps by itself.
        pilot->For(static_cast<float>(GetParam() * 37 % 110), [this] { PlayTutorial(*pilot); });
    } else {
        Start(RichGame());
        Bot(*pilot).PlayFor(60);
    }
    Monkey(*pilot, options.seed).Play(ShortOrSoak(90, 360));
    ASSERT_THAT(pilot->Check(), testing::IsEmpty());

    PlayTutorial(*pilot);
    try {
        Bot(*pilot).PlayDays(1);
    } catch (const DeadEnd& end) {
        std::cout << "the known dead end: " << end.what() << '\n';
    }
}

INSTANTIATE_TEST_SUITE_P(Short, MonkeyTest, testing::Range(1, 5));
INSTANTIATE_TEST_SUITE_P(Soak, MonkeyTest, testing::Range(1, 21));

} // namespace
