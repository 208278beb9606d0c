/*
 * Spawns four customers from one template and compares the meshes on their feet, within each
 * customer and across all four.
 */
#include <set>

#include "ServiceTest.h"
#include "engine/render/WorldModel.h"

using WardrobeTest = ServiceTest;

TEST_F(WardrobeTest, CopiesOfOneCustomerAreDressedDifferentlyAndEachInOneOutfit) {
    Start(StoredRush(1));
    std::set<const Engine::Mesh*> shoes;
    for (int copy = 0; copy < 4; ++copy) {
        Engine::SceneObject& hips = *Spawn(R"({"template": "customers/clerk"})")->Find("Model/Hips");
        const auto meshOf = [&](const char* path) { return hips.Find(path)->Get<Engine::WorldModel>()->Mesh(); };
        EXPECT_EQ(meshOf("Thigh L/Shin L/Foot L"), meshOf("Thigh R/Shin R/Foot R"));
        shoes.insert(meshOf("Thigh L/Shin L/Foot L"));
    }
    // A set keeps equal pointers once, so two copies with the same shoe mesh would leave fewer
    // than four.
    EXPECT_EQ(shoes.size(), 4u);
}
