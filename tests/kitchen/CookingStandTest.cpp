/*
 * Plays the cooking stand through a scripted pilot and compares what is left in the containers, on
 * the board and in the warmer. A test loads a save with chosen counts, or spawns a stand of its
 * own with altered components, then stacks layers and ends the stack in some way: a good burger, a
 * wrong one, a reset, an undocking or a restart. The counts follow the order of the stand's
 * containers, with bread first, then patty and cheese. Restarts fall in the middle of flights and
 * stacks on purpose, since the saved counts have to hold at those moments too.
 */
#include "core/save/InteractionLogger.h"
#include "core/ui/UIManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldModel.h"
#include "kitchen/KitchenTest.h"
#include "kitchen/food/FoodManager.h"
#include "player/Player.h"
#include "player/hands/PlayerHandContainer.h"
#include "player/hands/PlayerInteract.h"
#include "playtest/skills/Furnishing.h"

using namespace Playtest;
using namespace testing;
using enum FoodType;

namespace {

constexpr auto Bun = IngredientType::Bread;
constexpr auto Patty = IngredientType::Patty;
constexpr auto Cheese = IngredientType::Cheese;

class CookingStandTest : public KitchenTest {
protected:
    /// A stand that no record knows, changed by `changes`, where the shipped one would be.
    void StartWithOwnStand(const std::string& changes) {
        // The save is started first and holds no stand, so the spawned one is the stand the tests
        // work on. The text of `changes` is spliced in behind a comma, so it must be at least one
        // JSON member without the outer braces.
        Start(StoredGame());
        Spawn(R"({ "template": "furniture/cooking-stand", "position": [15.7, 0, 21.9], )" + changes + "}");
        // Each container starts with three pieces, which is the number the counts in the tests are
        // worked out from.
        for (CookingStandContainer* container : Stand().IngredientContainers()) container->Restore(3);
    }

    /// The layers are the recipe's, upright, and each rests on the one below.
    static void ExpectSoundBurger(const Food& burger) {
        SCOPED_TRACE(burger.Object()->Name());
        EXPECT_EQ(FoodManager::Instance()->CompareWithRecipes(burger.Ingredients()), burger.Recipe());
        EXPECT_NEAR(burger.Object()->WorldScale().y, CookingStand::StoredBurgerScale, 0.001f);
        // The check climbs from the warmer's own height: the underside of each layer must meet the
        // top of the one before, within a hundredth. It relies on the ingredients being listed
        // from the bottom up.
        float top = Stand().BurgerWarmer()->Transform()->Position().y;
        for (const Ingredient* layer : burger.Ingredients()) {
            const Engine::Bounds bounds = layer->TriggerCollider()->WorldBounds();
            EXPECT_NEAR(bounds.Min().y, top, 0.01f);
            // A bun in its container shows two models, its halves, but as a layer it may show just
            // one.
            EXPECT_EQ(layer->Object()->GetAllInChildren<Engine::WorldModel>().size(), 1u);
            top = bounds.Max().y;
        }
    }
};

TEST_F(CookingStandTest, EveryBurgerIsStackedIntoTheWarmerAndComesBackAfterARestart) {
    // Five burgers take two buns each, so 12 - 10 leaves 2. They use six patties (8 - 6 = 2),
    // three slices of cheese (4 - 3 = 1) and one of each of the other four.
    Start(WithStand({12, 8, 4, 2, 2, 2, 2}));
    const std::vector burgers{BBurger, PattyBurger, CheeseBurger, TomatoBurger, DoubleCheeseBurger};
    for (FoodType burger : burgers) StackBurger(*pilot, Stand(), burger);

    // The restart is the loop's step, so the first pass checks the burgers as they were stacked
    // and the second checks them as they were rebuilt from the save.
    for (int run = 0; run < 2; ++run, Restart()) {
        pilot->Wait(3);
        EXPECT_EQ(Stock(), (Counts{2, 2, 1, 1, 1, 1, 1}));
        EXPECT_EQ(Warmed(), burgers);
        // The count is still one on the second pass: it outlives the restart, and rebuilding a
        // saved burger does not count as making it again.
        EXPECT_EQ(InteractionLogger::GetInteractionCount(InteractionCategory::Food, InteractionAction::Make, BBurger),
                  1);
        for (const Food* burger : Stand().BurgerWarmer()->Foods()) ExpectSoundBurger(*burger);
    }
}

TEST_F(CookingStandTest, AnUnfinishedOrWrongStackCostsNothing) {
    const Counts stock{4, 2, 2, 0, 0, 0, 0};
    // Each entry pairs the layers to stack with the way the stack ends. The game is started once
    // for all of them, so a piece lost by one ending also shows up in the rounds after it.
    const std::pair<std::vector<IngredientType>, std::function<void()>> endings[] = {
        {{Bun, Cheese, Patty, Bun},
         [&] { EXPECT_TRUE(pilot->Await([&] { return pilot->Shows("Wrong Recipe!!"); }, 1)); }},
        {{Patty, Bun, Bun}, [&] { pilot->Wait(0.5f); }},
        {{Bun, Patty}, [&] { ResetStack(*pilot, Stand()); }},
        {{Bun, Cheese}, [&] { Undock(*pilot); }},
        {{Bun, Patty, Cheese}, [&] { Restart(); }},
    };
    Start(WithStand(stock));
    for (const auto& [layers, end] : endings) {
        StackLayers(*pilot, Stand(), layers);
        end();
        EXPECT_EQ(Stock(), stock);
        EXPECT_THAT(Warmed(), IsEmpty());
        // Empty slots are null and pass. A bun that went onto the stack was split, so one that has
        // come back must show both of its models again.
        for (const Ingredient* bun : Stand().IngredientContainers()[0]->Ingredients())
            EXPECT_TRUE(!bun || bun->Object()->GetAllInChildren<Engine::WorldModel>().size() == 2) << "half a bun";
    }
}

TEST_F(CookingStandTest, AResetWhileTheClosingBunFliesDropsTheCheck) {
    Start(WithStand({4, 2}));
    StackLayers(*pilot, Stand(), {Bun, Patty, Bun});
    // The closing bun starts the check while it is still in the air. If the check were already
    // over, the reset below would prove nothing, hence the assertion.
    ASSERT_TRUE(Board().IsChecking());
    ResetStack(*pilot, Stand());

    // The containers take taps again, and no check is left over to take the next first layer apart.
    StackLayers(*pilot, Stand(), {Bun});
    // A second is long enough for a leftover check to strike, in which case the single bun would
    // be gone from the board.
    pilot->Wait(1);
    EXPECT_THAT(Board().Ingredients(), SizeIs(1));

    // The bun from the step above is still on the board, so these two layers complete the burger
    // and start a new check. This time leaving the stand interrupts it.
    StackLayers(*pilot, Stand(), {Patty, Bun});
    ASSERT_TRUE(Board().IsChecking());
    Undock(*pilot);
    EXPECT_THAT(Warmed(), IsEmpty());
    // Once the player has left, no container may take taps, even though the undocking came in the
    // middle of a check.
    for (const CookingStandContainer* container : Stand().IngredientContainers())
        EXPECT_FALSE(container->EventTriggerPair().Colldier()->Enabled());
}

TEST_F(CookingStandTest, AFullWarmerTurnsAGoodBurgerAway) {
    // Eight burgers fill the warmer. The ninth matches its recipe and is refused all the same, so
    // its two buns and its patty have to return to their containers.
    Start(WithStand({2, 1}, {0, 8}));
    StackLayers(*pilot, Stand(), {Bun, Patty, Bun});
    pilot->Wait(0.5f);
    EXPECT_TRUE(pilot->Shows("Burger Warmer is Full!!"));
    EXPECT_EQ(Stock(), (Counts{2, 1, 0, 0, 0, 0, 0}));
    EXPECT_THAT(Warmed(), SizeIs(8));
}

TEST_F(CookingStandTest, ABurgerInFlightSurvivesARestart) {
    Start(WithStand({2, 1}));
    StackBurger(*pilot, Stand(), BBurger);
    // The burger must still be on its way here, or the restart would only test one that has
    // already landed. Its layers are spent, so the reload has to give back the burger and no
    // ingredients.
    ASSERT_THAT(Stand().BurgerWarmer()->IncomingFoods(), SizeIs(1));
    Restart();
    EXPECT_THAT(Warmed(), ElementsAre(BBurger));
    EXPECT_THAT(Stock(), Each(0));
}

TEST_F(CookingStandTest, TheBurgersStayInTheWarmerWhileTheStandIsCarriedAbout) {
    // Three burgers of each of two kinds are loaded and one is stacked after the move, which makes
    // the seven expected below. Their layers are measured from the warmer's height at its new
    // place.
    Start(WithStand({2, 1}, {0, 3, 0, 0, 0, 3}));
    PickUpPiece(*pilot, Stand());
    WalkTo(*pilot, {19, 0, 19.5f}, Vec3(21, 0, 19));
    PlaceCarriedPiece(*pilot);
    StackBurger(*pilot, Stand(), BBurger);
    pilot->Wait(3);
    ASSERT_THAT(Warmed(), SizeIs(7));
    for (const Food* burger : Stand().BurgerWarmer()->Foods()) ExpectSoundBurger(*burger);
}

TEST_F(CookingStandTest, UnsoundSavedCountsAreCutToWhatFits) {
    // Bread is cut from 99 to 18, the negative count becomes 0 and the missing ones are filled
    // with 0. In the warmer 3 stays, -1 becomes 0 and the huge count is cut to 13. That makes
    // sixteen burgers, and the later kinds get none. The first food count and the ninth are
    // dropped.
    Start(WithStand({99, -3, 2}, {5, 3, -1, 2000000000, 1, 0, 4, 4, 4}));
    EXPECT_EQ(Stock(), (Counts{18, 0, 2, 0, 0, 0, 0}));
    EXPECT_EQ(Stand().FoodCounts(), (Counts{0, 3, 0, 13, 0, 0, 0, 0}));
    // The invariants watch that this crowd stays in the warmer.
    pilot->Wait(5);

    Start(WithStand({}, {0, 1}));
    EXPECT_EQ(Stand().FoodCounts(), (Counts{0, 1, 0, 0, 0, 0, 0, 0}));
}

TEST_F(CookingStandTest, ALayerBelongsToTheContainerThatLentIt) {
    // The cheese container is turned into a second one for patties, so two containers share a
    // type. A layer that found its way back by type alone could end up in the wrong one.
    StartWithOwnStand(R"("overrides": { "Containers/Cheese": { 
        "components": { "CookingStandContainer": { "_type": "Patty", "_categoryType": "Main", "_containerCapacity": 3 } } } })");
    CookingStandContainer& first = *Stand().IngredientContainers()[1];
    CookingStandContainer& second = *Stand().IngredientContainers()[2];
    const auto stackFromSecond = [&] {
        StackLayers(*pilot, Stand(), {Bun});
        // A type no longer tells the two containers apart, so the tap goes straight to the second
        // one's object.
        pilot->Tap(*second.Object());
    };

    stackFromSecond();
    ResetStack(*pilot, Stand());
    EXPECT_EQ(second.OccupiedCount(), 3);

    // Its slot has been refilled meanwhile.
    stackFromSecond();
    const Engine::Ref<Ingredient> lent = Board().Ingredients().back();
    // A fresh patty takes the last slot while the lent one lies on the board. The reset then finds
    // no place for the lent one, which must vanish without pushing the count above three.
    second.SetIngredient(2, Ingredient::FromPool(IngredientCategoryType::Main, Patty), true);
    ResetStack(*pilot, Stand());
    // The reference may be empty by now or may point to a pooled object that is switched off, and
    // both are fine.
    EXPECT_FALSE(lent && lent->Object()->IsActive());
    EXPECT_EQ(second.IngredientCount(), 3);

    // This time the burger is finished, so the patty is really spent: the second container drops
    // from 3 to 2 and the first keeps its three.
    stackFromSecond();
    StackLayers(*pilot, Stand(), {Bun});
    pilot->Wait(1);
    EXPECT_EQ(second.IngredientCount(), 2);
    EXPECT_EQ(first.IngredientCount(), 3);
    EXPECT_EQ(first.OccupiedCount(), 3);
}

TEST_F(CookingStandTest, InHandModeLayersPassThroughTheHandAndTheBurgerWaitsToBeTaken) {
    StartWithOwnStand(R"("components": { "CookingStand": { "_cookingMode": "Hand" } })");
    CookingStandContainer& buns = *Stand().IngredientContainers()[0];
    // A layer in the hand can go back in three ways: a second tap on its container, a reset, or
    // leaving the stand. The last one undocks, which is why each round docks anew.
    const std::function<void()> waysBack[] = {[&] { pilot->Tap(*buns.Object()); }, [&] { ResetStack(*pilot, Stand()); },
                                              [&] { Undock(*pilot); }};
    for (const auto& putBack : waysBack) {
        Dock(*pilot, Stand());
        pilot->Tap(*buns.Object());
        ASSERT_TRUE(Stand().CurrentIngredientOnPlayerHand());
        // General interaction is off while the layer is held and must be on again after each way
        // back.
        EXPECT_FALSE(Player::Current()->PlayerInteract()->IsInteracting());
        putBack();
        pilot->Wait(0.5f);
        EXPECT_EQ(buns.OccupiedCount(), 3);
        // The wait lets the bun finish its flight, so it must sit exactly at its anchor and not
        // merely count as returned.
        EXPECT_THAT(buns.Ingredients()[2]->Object()->LocalPosition(), IsNear(Vec3(), 0.001f));
        EXPECT_TRUE(Player::Current()->PlayerInteract()->IsInteracting());
    }

    StackBurger(*pilot, Stand(), CheeseBurger);
    Food* burger = Board().FinishedFood();
    ASSERT_TRUE(burger);
    // In this mode the finished burger stays on the board and does not fly to the warmer. Two of
    // the three buns are used up.
    EXPECT_THAT(Warmed(), IsEmpty());
    EXPECT_EQ(buns.IngredientCount(), 1);

    Undock(*pilot);
    Stand().EnableAllColliders(false); // The shipped stand's focus box would shield it.
    Reach(*pilot, *burger->Object());
    pilot->Press(UIManager::InGameUI()->TakeButton());
    EXPECT_THAT(Player::Current()->PlayerHandContainer()->GetFoodList(CheeseBurger), SizeIs(1));
    // The burger was taken with the button, so the board has nothing more to give.
    EXPECT_FALSE(Board().TakeFood());
}

TEST_F(CookingStandTest, EveryContainerCanBeTappedWithAThumbOnEveryScreen) {
    for (auto [width, height] : {std::pair(1024, 768), {1280, 720}, {2340, 1080}}) {
        // The screen size is set before the start, so that the game comes up with it and the
        // stand's camera is already framed for that shape when the points are measured.
        options.width = width;
        options.height = height;
        Start(WithStand({18, 12, 12, 12, 12, 12, 12}));
        Dock(*pilot, Stand());
        // A thumb may miss by 4.5 % of the screen's height, about 35 pixels at 768.
        const float thumb = 0.045f * static_cast<float>(height);
        for (CookingStandContainer* container : Stand().IngredientContainers()) {
            const auto onScreen = [](SceneObject* slot) {
                return Vec2(Engine::Camera::Main()->ToScreen(slot->Position()));
            };
            const Vec2 first = onScreen(container->PresetAnchors().front()),
                       last = onScreen(container->PresetAnchors().back());
            // Six points are tried: the first slot, the last slot, and the middle between them
            // slipped by a thumb to each of four sides.
            std::vector points{first, last};
            for (Vec2 slip : {Vec2(thumb, 0), {-thumb, 0}, {0, thumb}, {0, -thumb}})
                points.push_back((first + last) * 0.5f + slip);
            for (Vec2 point : points) {
                pilot->TapAt(point);
                // One tap must lend exactly one piece from this container. The reset brings the
                // piece back, so the next point starts from zero again.
                EXPECT_EQ(Stand().LentCount(container), 1)
                    << container->Object()->Name() << " at " << width << ": " << point.x << ", " << point.y;
                ResetStack(*pilot, Stand());
            }
        }
    }
}

} // namespace
