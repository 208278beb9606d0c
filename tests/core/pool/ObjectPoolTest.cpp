/*
 * Runs an `ObjectPoolManager` on a small made-up configuration and checks which objects it lends,
 * keeps and takes back. `SetUp` writes two templates, spawns the manager from JSON and fills the
 * pools, so each test begins with three idle crates. The last test needs no pool, as it checks the
 * strings that serve as pool keys.
 */
#include "core/game/LevelManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/pool/PoolKeys.h"
#include "engine/assets/ComponentTypes.h"
#include "support/EngineTest.h"

using namespace testing;

class ObjectPoolTest : public EngineTest {
protected:
    void SetUp() override {
        Engine::ComponentTypes::Add<ObjectPoolManager>("ObjectPoolManager");
        WriteResource("templates/crate.json", R"({"name": "Crate"})");
        WriteResource("templates/barrel.json", R"({"name": "Barrel"})");
        // Rows may sit in a nested list. The first Crate row asks for 5 objects but allows 3, so 3
        // are made; the later Crate row with the barrel template is ignored.
        pools = Spawn(R"({"components": {"ObjectPoolManager": {"_data": [
            {"key": "Crate", "template": "crate", "initialCount": 5, "maxCount": 3},
            [{"key": "Crate", "template": "barrel"}, {"key": "Barrel", "template": "barrel"}]]}}})")
                    ->Get<ObjectPoolManager>();
        pools->InitializePools();
        Step();
    }
    static int CrateCount() {
        // Counts root objects, switched off or not, so a crate under a parent is left out.
        return static_cast<int>(std::ranges::count(Engine::Scene::Roots(), "Crate", &SceneObject::Name));
    }

    ObjectPoolManager* pools = nullptr;
};

TEST_F(ObjectPoolTest, LendsWithoutLimitButKeepsOnlyItsMaximum) {
    EXPECT_EQ(CrateCount(), 3);
    // Three loans empty the idle list and the fourth makes a new crate, hence 4. After the release
    // the pool is cut back to 3.
    for (int i = 0; i < 4; ++i) {
        const SceneObject* crate = pools->Get<SceneObject>("Crate");
        EXPECT_EQ(crate->Name(), "Crate") << "the first row of a key wins";
        EXPECT_TRUE(crate->IsActive());
    }
    EXPECT_EQ(CrateCount(), 4);
    pools->ReleaseAll("Crate");
    Step();
    EXPECT_EQ(CrateCount(), 3);
    EXPECT_EQ(pools->Get<SceneObject>("Sack"), nullptr);
}

TEST_F(ObjectPoolTest, TakesBackOnlyWhatItLentAndOnlyOnce) {
    SceneObject* shelf = Spawn(R"({"position": [1, 2, 3]})");
    SceneObject* crate = pools->Get<SceneObject>("Crate", shelf);
    EXPECT_THAT(crate->Position(), IsNear(Vec3(0), 1e-5f));

    pools->Release("Barrel", crate);
    EXPECT_EQ(crate->Parent(), shelf);
    pools->Release("Crate", crate);
    // A second release must not list the crate twice, or both loans below would return the same
    // object.
    pools->Release("Crate", crate);
    EXPECT_FALSE(crate->IsSwitchedOn());
    EXPECT_EQ(crate->Parent(), nullptr);
    // The crate returned last is lent first, ahead of the two that were idle.
    EXPECT_EQ(pools->Get<SceneObject>("Crate"), crate);
    EXPECT_NE(pools->Get<SceneObject>("Crate"), crate);
}

TEST_F(ObjectPoolTest, AnObjectWithoutTheComponentGoesStraightBack) {
    EXPECT_EQ(pools->Get<LevelManager>("Crate"), nullptr);
    const auto& pool = pools->Pools().at("Crate");
    EXPECT_THAT(pool._activeObjects, IsEmpty());
    EXPECT_THAT(pool.idle, SizeIs(3));
    EXPECT_FALSE(pool.idle.back()->IsSwitchedOn());
}

TEST_F(ObjectPoolTest, OnlyWhatCanBeCookedOrFilledHasItsCategoryInItsKey) {
    using namespace Common::Helper::ObjectPool;
    EXPECT_EQ(GetIngredientKey(IngredientCategoryType::Main, IngredientType::Patty), "Main Patty");
    EXPECT_EQ(GetIngredientKey(IngredientCategoryType::Sub, IngredientType::Tomato), "Tomato");
    EXPECT_EQ(GetIngredientBoxKey(IngredientCategoryType::Sub, IngredientType::CokeCup), "Sub Coke Cup Box");
    EXPECT_EQ(ObjectPoolManager::GetKeyString(SaveCategories::Furniture, 5), "Patty Fridge");
    // An id that names no furniture gives an empty key.
    EXPECT_EQ(ObjectPoolManager::GetKeyString(SaveCategories::Furniture, 99), "");
}
