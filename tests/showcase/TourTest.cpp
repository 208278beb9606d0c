/*
 * Runs the built tour program at a small size and checks its exit code and six of the pictures it
 * leaves in the data folder; a failed run shows its output.
 */
#include <fmt/core.h>

#include "engine/storage/Files.h"
#include "support/Process.h"
#include "support/TestFolders.h"

using TourTest = TestFolders;

TEST_F(TourTest, ANewGameIsPlayedThroughAndEveryPictureIsTaken) {
    const auto result = Process::Run(fmt::format("{} {} --size 640x360", BuiltFile("tour"), DataFolder()));

    ASSERT_EQ(result.exitCode, 0) << result.output;
    for (const char* picture : {"lesson-01-walk", "furniture-placing", "stand", "checkout-cash", "rush", "summary"})
        EXPECT_TRUE(Engine::Files::Exists(Engine::Files::Join(DataFolder(), fmt::format("{}.png", picture))))
            << picture;
}
