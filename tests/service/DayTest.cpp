/*
 * Plays short stretches of stored days and checks the clock, the arrival of customers, the tax and
 * the summary that ends a day. Each test stores a game at a chosen day and minute, starts it, lets
 * the pilot pass the time, and then reads the managers or the screen. Confirming the summary moves
 * the game on to the next day, so the old day's figures are taken from that call or read before
 * it.
 */
#include <set>

#include "ServiceTest.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/render/Display.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiSurvey.h"
#include "service/day/SummaryManager.h"
#include "service/day/SummaryView.h"
#include "service/day/TimeFlowManager.h"

using namespace Playtest;

namespace {

using DayTest = ServiceTest;

float Clock() {
    return TimeFlowManager::Instance()->CurrentTimeInMinutes();
}

TEST_F(DayTest, TheDayRunsToClosingTimeAndTheNextWaitsForTheSign) {
    // Without a counter nobody can queue, so nothing holds the summary back.
    Start(StoredGame().Day(0, 1200).Set("Store_0", 1).Set("SummaryDataType_Spending", "12.5"));
    int closings = 0;
    TimeFlowManager::Instance()->OnClose.Add([&] { ++closings; });
    // The clock gains 2.4 minutes a second, so the 60 minutes from 1200 to 1260 take 25 seconds.
    // After 24.5 it stands near 1258.8 with the store still open; two more seconds carry it past
    // closing time, where it stays at 1260.
    pilot->Wait(24.5f);
    EXPECT_TRUE(TheStore().IsOpen());
    pilot->Wait(2);

    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Clock(), 1260);
    EXPECT_FALSE(TheStore().IsOpen());
    EXPECT_TRUE(pilot->Shows("-$12.50"));
    // Stored days count from 0 and the summary's from 1, so stored day 0 is reported as 1 and the
    // next one is shown as "Day 02".
    EXPECT_EQ(ConfirmSummary(*pilot).day, 1);

    pilot->Wait(3);
    EXPECT_TRUE(pilot->Shows("Day 02") && pilot->Shows("09:00"));
    // The stored 12.5 belonged to the day just confirmed, and the new day starts its totals from
    // zero.
    EXPECT_EQ(SummaryManager::Totals().totalSpending, 0);
    OpenSign(*pilot);
    TapSign(*pilot);
    EXPECT_FALSE(TheStore().IsOpen());
    const float closedAt = Clock();
    pilot->Wait(5);
    EXPECT_NEAR(Clock(), closedAt + 12, 0.1) << "closing the sign does not stop the clock";

    Restart();
    EXPECT_TRUE(pilot->Shows("Day 02"));
    // The tolerance is a minute wider than before the restart, so the restored clock need not
    // match to the fraction.
    EXPECT_NEAR(Clock(), closedAt + 12, 1.1);
}

TEST_F(DayTest, CustomersComeAtTheLevelsPaceUntilClosingTime) {
    const auto spawnsIn = [&](float seconds) {
        std::set<int> seen;
        // Looks after each frame, so that a customer who comes and goes within the wait is counted
        // too. Spawn numbers tell visits apart where a customer object is used again.
        pilot->afterFrame = [&](double) {
            for (const Customer* customer : CustomerManager::Instance()->Customers())
                seen.insert(customer->SpawnNumber);
        };
        pilot->Wait(seconds);
        // The hook refers to the local set and must be gone before the lambda returns.
        pilot->afterFrame = nullptr;
        return seen.size();
    };
    // The level, and how many appear in 100 seconds: a row of the table holds for the levels below its own.
    for (const auto& [level, expected] : {std::pair{3, 5u}, {4, 6u}, {500, 8u}}) {
        // Levels 3 and 4 lie on either side of a row's edge: five customers against six in the
        // same time.
        Start(StoredGame().Level(level));
        EXPECT_EQ(spawnsIn(99), expected) << level;
    }
    Start(StoredGame().Day(0, StoredRush::ClosingTime));
    EXPECT_EQ(spawnsIn(60), 0u);
    ConfirmSummary(*pilot);
    // Still the same run: the confirmation has begun the next day, and its first customer appears
    // within a second.
    EXPECT_EQ(spawnsIn(1), 1u) << "they come before the sign is open";
}

TEST_F(DayTest, TaxIsChargedFromTheThirdDayAndOnlyOnce) {
    struct Case {
        int day;
        float time, tax;
    };
    // Stored day 1 is the second day and free of tax; day 2 is the third and pays a tenth of the
    // revenue, 15 of 150. The times cover closing time itself, a minute before it, which passes in
    // under half a second, and a time well beyond it.
    for (const Case& c : {Case{1, 1260, 0}, Case{2, 1259, 15}, Case{5, 1400, 15}}) {
        SCOPED_TRACE(c.day);
        Start(StoredGame().Day(c.day, c.time).Money(10).Set("SummaryDataType_Revenue", "150"));
        // The second round runs on what the first one saved. With 10 in hand and a tax of 15 the
        // money is -5 both times; a second charge would make it -20.
        for (int start = 0; start < 2; ++start) {
            pilot->WaitUntil(IsSummaryShown, 1, "the summary");
            // Opens the summary once more although it is already up, which must not charge the tax
            // again either.
            SummaryManager::Open();
            EXPECT_EQ(ReadSummary().tax, c.tax);
            EXPECT_EQ(ReadSummary().money, 10 - c.tax);
            EXPECT_EQ(Money(), 10 - c.tax);
            Restart();
        }
    }
}

TEST_F(DayTest, TheSummaryWaitsForTheLastOrderAndThenClearsTheRoom) {
    // One guest sits at the table and the other takes his food away, so both kinds of order hold
    // the summary back.
    Start(StoredRush(2).Guest({FoodType::BBurger}, 0, 0).Guest().Day(0, StoredRush::ClosingTime));
    TapSign(*pilot);
    EXPECT_FALSE(TheStore().IsOpen());
    ServeNext();
    EXPECT_FALSE(IsSummaryShown());
    ServeNext();

    const DayFigures day = ConfirmSummary(*pilot);
    EXPECT_EQ(day.served, 2);
    EXPECT_EQ(day.sold, 2);
    EXPECT_EQ(Player::Current()->GetExp(), 20);
    // The two stored guests have the numbers 0 and 1, so whoever is about now came after the
    // confirmation.
    for (const Customer* customer : CustomerManager::Instance()->Customers()) EXPECT_GE(customer->SpawnNumber, 2);
    EXPECT_EQ(TheStore().CustomerCount(), 0);
}

TEST_F(DayTest, NoToastCoversTheSummary) {
    using Util::SimpleTM::SimpleToastMessage;
    // The pixels of each of the summary's texts, by the text's path.
    const auto summaryLooks = [&] {
        const Engine::Picture picture = pilot->Application().Display().Capture();
        std::vector<std::pair<std::string, std::vector<uint8_t>>> looks;
        for (const Engine::UiSurvey::Item& text : Engine::UiSurvey::Texts()) {
            if (!text.object->IsUnder(SummaryManager::View()->Object())) continue;
            std::vector<uint8_t> pixels;
            // Rounds outwards to whole pixels, so that the edges of the letters are compared as
            // well.
            const glm::ivec2 low = glm::floor(text.rect.min), high = glm::ceil(text.rect.min + text.rect.size);
            for (int y = low.y; y < high.y; ++y)
                for (int x = low.x; x < high.x; ++x) {
                    // The rectangles count y from the bottom and the picture's rows from the top:
                    // y = 0 is row height - 1.
                    const uint8_t* pixel = picture.At(x, picture.height - 1 - y);
                    pixels.insert(pixels.end(), pixel, pixel + 3);
                }
            looks.emplace_back(text.object->Path(), std::move(pixels));
        }
        return looks;
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2340, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        // The size has to be set before the start, and each size gets a game of its own.
        options.width = width;
        options.height = height;
        Start(StoredRush(1).Guest().Day(0, StoredRush::ClosingTime));
        // The last serving opens the summary with "Has just called customer!!" on the way up; the two standing
        // lines may be up then too.
        ServeNext();
        ASSERT_TRUE(IsSummaryShown());
        SimpleToastMessage::Display("Tap to checkout.");
        SimpleToastMessage::DisplayItemView("Box : 12 items");
        pilot->Wait(1);
        const Engine::SceneObject& toast = *Engine::Scene::Find("Toast/Align/Box");
        // These two checks prove that a toast is fully visible in the first picture. Without them
        // the comparison could pass with nothing there to cover the texts.
        ASSERT_EQ(toast.GetInChildren<Engine::Label>()->Text(), "<color=green>Has just called customer!!");
        ASSERT_EQ(toast.Get<Engine::UiGroup>()->Alpha(), 1);
        const auto withToasts = summaryLooks();
        SimpleToastMessage::Hide();
        SimpleToastMessage::HideItemView();
        pilot->Wait(2);
        const auto without = summaryLooks();

        // The loop below uses one index for both lists, so they must be equally long.
        ASSERT_EQ(withToasts.size(), without.size());
        EXPECT_GE(withToasts.size(), 12u) << "the day, the heading, the figures and the button";
        for (size_t i = 0; i < withToasts.size(); ++i)
            EXPECT_TRUE(withToasts[i] == without[i]) << withToasts[i].first << " is covered";
    }
}

} // namespace
