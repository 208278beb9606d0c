#pragma once

#include <gmock/gmock.h>

#include "engine/app/Options.h"
#include "engine/math/Math.h"
#include "engine/scene/Scene.h"
#include "engine/storage/TemporaryFolder.h"

/// A file that the build made, such as "playtest".
std::string BuiltFile(const std::string& name);

MATCHER_P2(IsNear, wanted, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return glm::distance(arg, wanted) <= tolerance;
}

/// A test with a data folder of its own, and resources of its own in front of tests/fixtures and the shipped ones.
class TestFolders : public testing::Test {
protected:
    /// `file` has its ending: "templates/crate.json".
    void WriteResource(const std::string& file, const std::string& text);
    /// Adds an object, given as it would stand in a template file, to the running scene.
    Engine::SceneObject* Spawn(const std::string& json, Engine::SceneObject* parent = nullptr);
    void UseFolders(Engine::Options& options) const;
    const std::string& DataFolder() const { return _data.Path(); }

private:
    Engine::TemporaryFolder _data;
    Engine::TemporaryFolder _resources;
    int _spawned = 0;
};
