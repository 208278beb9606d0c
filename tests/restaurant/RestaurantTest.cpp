/*
 * Measures the cost of drawing the busiest restaurant a save can describe. It loads a game with
 * all furniture and full stocks, lets customers gather, then turns the camera through a set of
 * places and draws each view directly. The highest counts found are compared with fixed limits.
 */
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

class RestaurantTest : public GameTest {
protected:
    /// Every station is full to the brim: stored counts are cut down to what fits.
    static StoredGame FullyStocked() {
        using enum Common::Enums::FurnitureType;
        // One list serves stations with different numbers of places, since 99 is more than any of
        // them takes.
        const std::vector<int> full(10, 99);
        StoredGame game;
        game.Money(500).Level(20).Set("Store_0", 1);
        game.Furniture(CookingStand, {full, full, {3, 3, 3, 3, 0, 0, 0, 0}});
        game.Furniture(Grill, {full}).Furniture(Grill, {full});
        game.Furniture(DrinkDispenser, {full, full, {0, 0, 0, 0, 0, 3, 0, 0}});
        game.Furniture(PotatoFryer, {full, full, {0, 0, 0, 0, 0, 0, 8, 0}});
        // Fills three slots in each of two fridges, six boxes of twelve patties in all.
        for (int slot = 0; slot < 3; ++slot) {
            for (int fridge : {0, 1}) game.IngredientBox(StoredGame::IngredientType::Patty, 12, {}, fridge, slot);
        }
        return game.AllFurniture();
    }
};

TEST_F(RestaurantTest, NoViewOfAFullRestaurantExceedsTheDrawingBudget) {
    Start(FullyStocked());
    // Left unserved, the customers fill the queue.
    pilot->Wait(120);
    SceneObject& eye = *Camera::Main()->Object();
    const Vec2 places[] = {{10.7f, 11}, {22.4f, 10.5f}, {16.8f, 10.4f}, {16.8f, 4},  {5, 6.5f},  {28, 6.5f},
                           {11.2f, 19}, {22.4f, 21},    {15, 21},       {16.5f, 15}, {13, 20.8f}};
    DrawStats most;
    for (const Vec2& place : places) {
        // Eight directions at each of eleven places make 88 views.
        for (float yaw = 0; yaw < 360; yaw += 45) {
            eye.SetPose({place.x, 1.6f, place.y}, FromEuler({5, yaw, 0}));
            // Draws at once, without running a frame, so the game has no chance to move the camera
            // back to the player.
            const DrawStats stats = pilot->Application().Display().Draw();
            // The two maxima are kept apart and may come from different views, so each limit holds
            // for every view measured.
            most = {std::max(most.drawCalls, stats.drawCalls), std::max(most.triangles, stats.triangles)};
        }
    }
    EXPECT_LE(most.drawCalls, 250);
    EXPECT_LE(most.triangles, 80000);
}

} // namespace
