/*
 * Fills the cart of the shop computer through the pilot and checks the sums, the rows and the
 * boxes that arrive. Each test starts a stored game with a chosen amount of money and compares
 * screen texts, money and deliveries with the small tables in ShopTest. Cart rows are looked up
 * anew for each step, because a press can add, change or remove them.
 */
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "objects/boxes/BoxSpawnManager.h"
#include "objects/boxes/IngredientBox.h"
#include "shop/ShopTest.h"

namespace {

class CartTest : public ShopTest {
protected:
    static SceneObject& Rows() { return *Screen().Find("Store/Cart/Rows/Scroll/Content"); }
    static std::string Total() { return Text(Screen(), "Store/Cart/Total"); }

    /// Each box's ingredient and pieces, from the floor up; they must all stand on the delivery spot.
    static std::vector<std::pair<IngredientType, int>> Delivered() {
        auto boxes = Engine::Scene::FindAll<IngredientBox>();
        std::ranges::sort(boxes, {}, [](const IngredientBox* box) { return box->Object()->Position().y; });
        std::vector<std::pair<IngredientType, int>> contents;
        for (const IngredientBox* box : boxes) {
            // Each box must rest one box height above the one before: contents.size() is still 0
            // for the lowest and 1 for the next. This holds only because the boxes were sorted by
            // height first.
            const Vec3 below{0, box->ObjectScale().y * static_cast<float>(contents.size()), 0};
            EXPECT_THAT(box->Object()->Position() - below,
                        IsNear(BoxSpawnManager::Instance()->Object()->Position(), 0.15f));
            contents.emplace_back(box->IngredientType(), box->PieceCount());
        }
        return contents;
    }
};

TEST_F(CartTest, APurchaseStacksFullBoxesAndTakesExactlyTheTotalAndSurvivesAKill) {
    Start(StoredGame().Money(16.5f));
    AddToCart(*pilot, IngredientType::Bread, 3);
    AddToCart(*pilot, IngredientType::Patty, 1);
    // 3 * 2.5 for the bread and 9 for the patty make 16.5, exactly the stored money.
    EXPECT_EQ(Total(), "$ 16.5");

    const Vec2 buy = Screen().Find("Store/Cart/Buy")->Get<Engine::UiRect>()->ScreenRect().Center();
    // Touches by hand for two single frames, then restarts without a wait, so the purchase must
    // already be stored when the total reads zero.
    pilot->Touch(0, Engine::FingerAction::Down, buy);
    pilot->Frame();
    pilot->Touch(0, Engine::FingerAction::Up, buy);
    pilot->Frame();
    EXPECT_EQ(Total(), "$ 0");
    Restart();

    pilot->Wait(2);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Spending(), 16.5f);
    using enum IngredientType;
    EXPECT_EQ(Delivered(),
              (std::vector<std::pair<IngredientType, int>>{{Bread, 10}, {Bread, 10}, {Bread, 10}, {Patty, 8}}));
    EXPECT_EQ(Count(InteractionCategory::Ingredient, InteractionAction::Buy), 4);
    EXPECT_EQ(Count(InteractionCategory::Ingredient, InteractionAction::Buy, Bread), 3);
}

TEST_F(CartTest, LinesMergeShrinkAndGoAndARefusalChangesNothing) {
    Start(StoredGame().Money(12));
    SceneObject& bun = ShowIngredient(*pilot, IngredientType::Bread);
    // One box is the least a card offers, so Fewer leaves the price of a single bun box, 2.5.
    Press(bun, "On Sale/Fewer");
    EXPECT_EQ(Text(bun, "On Sale/Total"), "Total Price : $2.5");
    Press(Screen(), "Store/Cart/Buy");
    EXPECT_FALSE(Toasts("Purchase Success!")) << "an empty cart";

    AddToCart(*pilot, IngredientType::Patty, 1);
    AddToCart(*pilot, IngredientType::Bread, 2);
    AddToCart(*pilot, IngredientType::Bread, 3);
    ASSERT_EQ(Rows().ChildCount(), 2);
    EXPECT_EQ(Text(*Rows().Child(1), "Amount"), "5");
    // The patty row holds one box, so Fewer removes the row and the five bread boxes move up to
    // row 0.
    Press(*Rows().Child(0), "Fewer");
    EXPECT_EQ(Rows().Get<Engine::UiRect>()->Size().y, 45);
    EXPECT_EQ(Text(*Rows().Child(0), "Name"), "Bun");

    Press(Screen(), "Store/Cart/Buy");
    EXPECT_TRUE(Toasts("Not enough Money"));
    CloseComputer(*pilot);
    OpenComputer(*pilot);
    // 5 * 2.5 is half a dollar more than the 12 in hand. Neither the refusal nor closing the
    // computer may empty the cart.
    EXPECT_EQ(Total(), "$ 12.5");
    EXPECT_EQ(Money(), 12);
    EXPECT_TRUE(Delivered().empty());

    Press(*Rows().Child(0), "More");
    EXPECT_EQ(Text(*Rows().Child(0), "Total"), "$ 15");
    Press(Screen(), "Store/Cart/Clear");
    EXPECT_EQ(Rows().ChildCount(), 0);
    EXPECT_EQ(Total(), "$ 0");
}

TEST_F(CartTest, CardsFollowTheTableAndADragFromAButtonOnlyScrolls) {
    Start(StoredGame().Money(100));
    SceneObject& bun = ShowIngredient(*pilot, IngredientType::Bread);
    EXPECT_FALSE(bun.Find("Text/Storage")->IsActive());
    EXPECT_EQ(Text(*bun.Find("../IngredientData_6"), "Text/Storage"), "storage : Cooking Stand");
    EXPECT_EQ(bun.Find("../IngredientData_9"), nullptr) << "no recipe needs it";

    const Vec2 button = bun.Find("On Sale/Add To Cart")->Get<Engine::UiRect>()->ScreenRect().Center();
    // The finger goes down on the button but moves 30 before it lifts, so the list takes the
    // gesture and no row is added.
    pilot->Drag(button, button + Vec2(0, 30));
    EXPECT_GT(bun.GetInParents<Engine::ScrollView>()->Offset().y, 0);
    EXPECT_EQ(Rows().ChildCount(), 0);
}

} // namespace
