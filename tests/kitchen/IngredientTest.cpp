/*
 * Puts ingredient containers, ingredients with movable parts, and storage piles through their edge
 * cases in a running game. Most objects are spawned from inline JSON, so the grid, capacity and
 * timings a test relies on stand beside its expectations. Ingredients come from a shared pool by
 * category and kind, and several checks depend on that: what a tray or pile gives up can be handed
 * out again, so it must return without its old pose or a flight still acting on it.
 */
#include "engine/assets/Resources.h"
#include "kitchen/KitchenTest.h"
#include "kitchen/ingredients/IngredientPiece.h"
#include "kitchen/ingredients/IngredientStorage.h"

using namespace testing;
using enum IngredientCategoryType;

namespace {

constexpr auto Tomato = IngredientType::Tomato;
constexpr auto Fried = IngredientType::Fried;

class IngredientTest : public KitchenTest {
protected:
    // The game starts in the constructor, so every test has a live scene before its first Spawn.
    IngredientTest() { Start(StoredGame()); }
};

TEST_F(IngredientTest, AContainerCountsByHandAndSearchesWithinItsCapacity) {
    // Three anchors (slots 0 to 2) but a capacity of 2, so slot 2 exists yet lies beyond the
    // capacity. The scale of 2 is there for the world scale check below.
    auto& tray = *Spawn(R"({ "scale": 2, "grid": { "count": [3, 1, 1] }, "components": { "IngredientContainer": {
        "_type": "Tomato", "_presetAnchors": "*", "_containerCapacity": 2, "_ingredients": 3 } } })")
                      ->Get<IngredientContainer>();
    // Asking for 5 fills only the 2 places the capacity allows, although a third anchor is free.
    tray.Restore(5);
    EXPECT_EQ(tray.IngredientCount(), 2);
    // An ingredient keeps world scale 1 under a tray scaled by 2.
    EXPECT_THAT(tray.Ingredients()[0]->Object()->WorldScale(), IsNear(Vec3(1), 0.001f));
    EXPECT_EQ(tray.GetIndexOfEmptyPlace(Sub, Tomato), -1);
    // This holds even though the line above found no empty place, so it cannot stand in for a
    // check for free room.
    EXPECT_TRUE(tray.HasSlot(true));
    EXPECT_EQ(tray.GetIngredientIndexExcepted({tray.Ingredients()[0]}), 1);

    Ingredient* extra = Ingredient::FromPool(Sub, Tomato);
    // Slot 3 is past the last anchor, the extra ingredient was therefore never stored, and -1 is
    // no index. All three calls must leave the count alone.
    tray.SetIngredient(3, extra, true);
    tray.RemoveIngredient(extra);
    tray.RemoveIngredient(-1);
    EXPECT_EQ(tray.IngredientCount(), 2) << "none of these names a slot";
    // Slot 2 has an anchor, so this one is accepted. The search for the top stops at the capacity
    // and still answers 1, while taking a Sub tomato does hand out the ingredient from slot 2.
    tray.SetIngredient(2, extra, true);
    EXPECT_EQ(tray.GetTopOfIngredientIndex(), 1);
    EXPECT_FALSE(tray.TakeIngredient(Main, Tomato));
    EXPECT_EQ(tray.TakeIngredient(Sub, Tomato), extra);

    // The count is not a tally of filled slots: after the reset nothing can be taken, yet it still
    // reads 1.
    tray.SetIngredientWithIndex(0, nullptr);
    tray.InitCotainer();
    EXPECT_FALSE(tray.TakeIngredient(Sub, Tomato));
    EXPECT_EQ(tray.IngredientCount(), 1) << "the lent one";
}

TEST_F(IngredientTest, AContainerUsesOneSlotUnlessItsDataSaysMoreAndTheShippedOnesUseEveryAnchor) {
    const auto* plain = Spawn(R"({ "grid": { "count": [4, 1, 1] }, "components": { "IngredientContainer": {
        "_type": "Tomato", "_presetAnchors": "*" } } })")
                            ->Get<IngredientContainer>();
    EXPECT_EQ(plain->ContainerCapacity(), 1);

    int containers = 0;
    for (const char* folder : {"templates/furniture", "templates/boxes"}) {
        for (const std::string& path : Engine::Resources::List(folder, ".json")) {
            // The base entries are skipped and not spawned as pieces of their own.
            if (path.ends_with("/base")) continue;
            // Template names are relative to the templates folder, so "templates/boxes/x" is
            // spawned as "boxes/x".
            const auto* piece = Spawn(fmt::format(R"({{ "template": "{}" }})", path.substr(path.find('/') + 1)));
            for (const auto* container : piece->GetAllInChildren<IngredientContainer>(true)) {
                EXPECT_EQ(container->ContainerCapacity(), std::ssize(container->PresetAnchors())) << path;
                ++containers;
            }
        }
    }
    // The sum of 23 keeps the loop from passing on an empty listing. Adding or removing a shipped
    // container means changing it.
    EXPECT_EQ(containers, 10 + 7 + 2 + 2 + 2) << "boxes, the stand's trays, grill plates, fryer wells, cup stacks";
}

TEST_F(IngredientTest, PartsTakeTheirPoseSetOnlyAtItsTimingsAndLooksAreUndone) {
    // Two pose controllers sit on one object: "." names the first, used for stacking, and ".#1"
    // the second, used for containing. Grab is missing from the change timings.
    auto& slices = *Spawn(R"({ "template": "ingredients/base", "with": { "type": "Onion" }, "components": {
        "Ingredient": { "_changeTimings": ["Stack", "Contain"], "_piecesControllerForStacking": ".", "_piecesControllerForContaining": ".#1" },
        "IngredientPiecesController": [
          { "_targetTransforms": [ { "_transform": "A", "_targetPosition": [1, 0, 0] }, { "_transform": "B", "_targetPosition": [2, 0, 0] } ] },
          { "_targetTransforms": [ { "_transform": "A", "_targetPosition": [0, 1, 0] }, { "_transform": "B", "_targetPosition": [0, 2, 0] } ] } ],
        "IngredientObjectController": { "_changeTiming": "Contain", "_insideObject": "Inside" } },
        "children": [ { "name": "A" }, { "name": "B" }, { "name": "Inside", "active": false } ] })")
                        ->Get<Ingredient>();
    const SceneObject& part = *slices.Object()->Find("B");
    SceneObject* holder = Spawn(R"({ "position": [5, 0, 5] })");

    // Each pose is where part B should sit relative to the ingredient. The holder at (5, 0, 5)
    // plus the offset (0, 0, 1) gives (5, 0, 6), so B lands at (7, 0, 6) for Stack, at (5, 2, 6)
    // for Contain, and unshifted for Grab.
    for (auto [timing, pose] : {std::pair(ChangeTiming::Grab, Vec3()),
                                {ChangeTiming::Stack, {2, 0, 0}},
                                {ChangeTiming::Contain, {0, 2, 0}}}) {
        int landings = 0;
        slices.PlaceWithChildren(timing, {0, 0, 1}, {}, holder, 0.3f, [&] { ++landings; });
        pilot->Wait(0.5f);
        EXPECT_EQ(landings, 1);
        EXPECT_THAT(part.Position(), IsNear(Vec3(5, 0, 6) + pose, 0.001f));
        // Undoing the pose returns the part to its origin, so the next timing does not start from
        // the last one's shift.
        slices.InitIngredientStack();
        EXPECT_THAT(part.LocalPosition(), IsNear(Vec3(), 0.001f));
    }

    slices.PlaceImmediatlyContain();
    EXPECT_TRUE(slices.Object()->Find("Inside")->IsActive());
    // Preparing the ingredient for reuse must hide the inside object again, or the next user of it
    // would get the contained look.
    slices.InitPoolObject({}, {}, nullptr);
    EXPECT_FALSE(slices.Object()->Find("Inside")->IsActive());
}

TEST_F(IngredientTest, APileTakesOnlyItsKindAndAPortionUsedInMidAirComesBackWhole) {
    auto& pile = *Spawn(R"({ "position": [16, 1, 19], "components": { "RandomPositionGenerator": {},
        "IngredientStorage": { "_type": "Fried", "_positionGenerator": "." } } })")
                      ->Get<IngredientStorage>();
    std::vector<int> countsHeard;
    // The handlers read the count while the event is being raised, which shows that the pile
    // updates it before telling its listeners.
    for (auto* event : {&pile.OnStoreIngredient, &pile.OnRemoveIngredient})
        event->Add([&] { countsHeard.push_back(pile.Count()); });
    const auto refuses = [&](const char* toast) {
        const bool isStored = pile.StoreIngredient(Ingredient::FromPool(Sub, Fried), false, false);
        pilot->Wait(0.3f);
        return !isStored && pilot->Shows(toast);
    };

    // The offered portion has the right kind but the wrong category. Once the pile is full the
    // same offer gets the other toast, so fullness is checked before kind.
    EXPECT_TRUE(refuses("Wrong Storage!!"));
    Ingredient* portion = Ingredient::FromPool(Main, Fried);
    EXPECT_TRUE(pile.StoreIngredient(portion, false, false));
    EXPECT_TRUE(refuses("Storage is Full!!"));
    // With the 0.3 s spent in the refusal above, the portion has been under way for about 0.4 s
    // and must still be in flight.
    pilot->Wait(0.1f);
    ASSERT_TRUE(portion->IsFlying());
    pile.RemoveTopIngredient();
    // The second removal meets an empty pile and raises no event, so the counts heard end at 0.
    pile.RemoveTopIngredient();
    EXPECT_THAT(countsHeard, ElementsAre(1, 0));

    // Getting the same object back shows that removal returned it to the pool in mid-flight. The
    // wait that follows gives any leftover of that flight time to pull the pieces away from their
    // new owner.
    ASSERT_EQ(Ingredient::FromPool(Main, Fried), portion);
    pilot->Wait(1);
    for (const IngredientPiece* piece : portion->Pieces()) {
        EXPECT_EQ(piece->Transform()->Parent(), portion->Object());
        EXPECT_THAT(piece->Transform()->LocalPosition(), IsNear(Vec3(), 0.001f));
    }
}

} // namespace
