/*
 * Checks how the player takes, stacks, throws away and selects items. The first tests go through
 * the whole chain of looking at an item, pressing a button and waiting until the item has flown
 * into the hands. The layout test instead builds hand containers of its own and puts items into
 * them directly. Order in a container matters throughout: the last item is the top one, and the
 * position of each item follows from its index.
 */
#include "core/ui/UIManager.h"
#include "kitchen/ingredients/Ingredient.h"
#include "player/Player.h"
#include "player/hands/PlayerHandContainer.h"
#include "player/hands/PlayerSelectionMode.h"
#include "player/hands/PlayerTakeHandler.h"
#include "player/interaction/SizeFitter.h"
#include "playtest/skills/Walking.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace Playtest;

namespace {

class HandsTest : public GameTest {
protected:
    HandsTest() { Start(StoredGame().StarterFurniture()); }

    // The body is kinematic, so the item hangs at its place instead of falling. Its size of 0.2 by
    // 0.1 by 0.2 is what the expected places in the layout test are made of.
    PlaceableObject* Item() {
        return Spawn(
                   R"({"template": "items/base", "position": [17, 1.2, 13], "components": {"RigidBody": {"kinematic": true}},
            "with": {"size": [0.2, 0.1, 0.2]}})")
            ->Get<PlaceableObject>();
    }
    static PlayerHandContainer& Hands() { return *Player::Current()->PlayerHandContainer(); }
};

TEST_F(HandsTest, TheTakeButtonFollowsTheFocusAndLiftsALooseItem) {
    PlaceableObject* item = Item();
    Reach(*pilot, *item->Object());
    EXPECT_TRUE(item->IsEnabled());
    EXPECT_TRUE(pilot->CanPress("TakeButton"));

    // Looks at the floor one step ahead, which takes the focus from the item without walking away
    // from it.
    LookAt(*pilot, Player::Current()->Object()->Position() + Vec3(0, 0, 1));
    pilot->Wait(0.2f);
    EXPECT_FALSE(item->IsEnabled());
    EXPECT_FALSE(pilot->CanPress("TakeButton")) << "the view rests on the floor";

    Reach(*pilot, *item->Object());
    pilot->Press("TakeButton");
    pilot->Wait(0.6f);
    EXPECT_EQ(Hands().Count(), 1);
    // Compared exactly: the flight has to end on the anchor itself, not merely close to it.
    EXPECT_EQ(item->Object()->LocalPosition(), Vec3(0));
    EXPECT_FALSE(pilot->CanPress("TakeButton"));
}

TEST_F(HandsTest, FillUpToTheirCapacityAndEmptyIntoTheTrashFromTheTop) {
    std::vector<Ingredient*> patties;
    // Runs one step past the capacity, so the last patty is the one that must be refused.
    for (int i = 0; i <= Hands().HandContainerMaxAmount(); ++i) {
        patties.push_back(Ingredient::FromPool(IngredientCategoryType::Main, IngredientType::Patty));
        EXPECT_EQ(Player::Current()->PlayerTakeHandler()->TakeObject(patties.back(), false),
                  i < Hands().HandContainerMaxAmount());
    }
    pilot->Wait(0.6f);
    EXPECT_TRUE(pilot->Shows("Hands are full!!"));
    // The fourth patty rests on three others, so its height is three times that of one patty.
    EXPECT_NEAR(patties[3]->Object()->LocalPosition().y, 3 * patties[0]->Bounds().size.y, 1e-4);
    // The refused patty was never in the hands. Without it, the back of the list is the top of the
    // stack.
    patties.pop_back();

    Reach(*pilot, *Scene::Find("Fixtures/Staff Trash Can"));
    pilot->Press("ThrowButton");
    pilot->Wait(0.7f);
    EXPECT_FALSE(patties.back()->Object()->IsActive());
    // With the top patty gone, a search by type must give the one that lay just below it.
    EXPECT_EQ(Hands().GetIngredient(IngredientCategoryType::Main, IngredientType::Patty), patties[patties.size() - 2]);
    while (!Hands().IsEmpty()) pilot->Press("ThrowButton");
    EXPECT_FALSE(pilot->CanPress("ThrowButton"));
}

TEST_F(HandsTest, EveryLayoutClosesTheGapOfAnItemThatLeaves) {
    struct Case {
        const char* type;
        std::vector<Vec3> places;
        float anchorX;
    };
    const Case cases[] = {{"Upward", {{0, 0, 0}, {0, 0.1f, 0}, {0, 0.2f, 0}, {0, 0.3f, 0}, {0, 0.4f, 0}}, 0},
                          {"Sideward", {{0.1f, 0, 0}, {0.3f, 0, 0}, {0.5f, 0, 0}, {0.7f, 0, 0}, {0.9f, 0, 0}}, -0.5f},
                          {"Grid", {{0.1f, 0, 0}, {0.3f, 0, 0}, {0.5f, 0, 0}, {0.7f, 0, 0}, {0.1f, 0, 0.2f}}, -0.4f}};
    for (const Case& layout : cases) {
        auto* hands = Spawn(std::string(R"({"children": [{"name": "Anchor"}], "components": {"PlayerHandContainer": {
            "_handContainerAnchor": "Anchor", "_animationAnchor": "Anchor", "_handContainerMaxAmount": 9,
            "_gridSize": [0.2, 0, 0.2], "_type": ")") +
                            layout.type + "\"}}}")
                          ->Get<PlayerHandContainer>();
        const auto add = [&] {
            PlaceableObject* item = Item();
            item->Object()->SetParent(hands->AnimationAnchor());
            // Puts the item where a finished flight would leave it. In layouts that grow along x
            // the target is the near edge of the next cell, so half the item's width is added to
            // reach its middle.
            item->Object()->SetLocalPosition(hands->GetTargetLocalPos() +
                                             Vec3(hands->ShouldAddToXAxis() ? 0.1f : 0, 0, 0));
            EXPECT_TRUE(hands->AddObject(item));
            // An item that is held already must be refused, or it would take up two places.
            EXPECT_FALSE(hands->AddObject(item));
        };
        const auto expectLaidOut = [&] {
            for (int i = 0; i < hands->Count(); ++i)
                EXPECT_LT(glm::distance(hands->HandContainer()[i]->Object()->LocalPosition(), layout.places[i]), 1e-4)
                    << layout.type << " " << i << " of " << hands->Count();
        };
        // The first round only fills the container. The others take out one, two or all five items
        // and fill it up again, so new places are also tested after gaps were closed.
        for (int leaving : {0, 1, 2, 5}) {
            for (int i = 0; i < leaving; ++i) {
                // Takes the second item, so that those behind it have to move up, or the only one
                // when a single item is left.
                hands->RemoveObject(hands->HandContainer()[std::min(1, hands->Count() - 1)]);
                expectLaidOut();
            }
            while (hands->Count() < 5) add();
            expectLaidOut();
            EXPECT_NEAR(hands->HandContainerAnchor()->LocalPosition().x, layout.anchorX, 1e-4) << layout.type;
        }
    }
}

TEST_F(HandsTest, SelectingTheSelectedObjectClearsTheSelection) {
    PlayerSelectionMode* selection = Player::Current()->PlayerSelectionMode();
    PlaceableObject *first = Item(), *second = Item();
    selection->SetSelectedObject(first);
    selection->SetSelectedObject(second);
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_TRUE(second->IsEnabled());
    // Selecting the same object again works as a switch: it turns the object off and leaves
    // nothing selected.
    selection->SetSelectedObject(second);
    EXPECT_FALSE(second->IsEnabled());
    EXPECT_EQ(selection->SelectedObject(), nullptr);
}

} // namespace
