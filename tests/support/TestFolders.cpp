/*
 * Gives a test folders of its own and finds files beside the running program. Spawn writes its
 * JSON as a resource and loads it by path, which needs the engine started with the options from
 * UseFolders.
 */
#include "support/TestFolders.h"

#include <filesystem>

#include "engine/storage/Files.h"

using namespace Engine;

std::string BuiltFile(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

void TestFolders::WriteResource(const std::string& file, const std::string& text) {
    std::filesystem::path path = Files::Join(_resources.Path(), file);
    Files::CreateFolder(path.parent_path());
    ASSERT_TRUE(Files::Write(path, text));
}

SceneObject* TestFolders::Spawn(const std::string& json, SceneObject* parent) {
    // A new number each time keeps templates from overwriting each other.
    std::string path = "spawned-" + std::to_string(++_spawned);
    WriteResource(path + ".json", json);
    return Scene::Instantiate(Template::Load(path), parent);
}

void TestFolders::UseFolders(Options& options) const {
    options.dataFolder = _data.Path();
    options.extraResources = {_resources.Path(), BuiltFile("fixtures")};
}
