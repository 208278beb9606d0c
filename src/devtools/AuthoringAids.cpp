/*
 * Small components that act at a fixed moment: two on creation if their box is ticked, three at
 * their start by writing to the log. TestSpawner also offers two operations that can be called
 * later.
 */
#include "devtools/AuthoringAids.h"

#include <fmt/format.h>

#include "core/common/Logger.h"
#include "core/save/SaveManager.h"
#include "engine/assets/Fields.h"
#include "engine/render/WorldModel.h"
#include "engine/storage/Settings.h"

namespace Settings = Engine::Settings;

void TestSpawner::OnCreate() {
    // The box is cleared as it is read, so one component wipes the settings at most once per tick
    // of it.
    if (std::exchange(isClear, false)) Settings::DeleteAll();
}

void TestSpawner::DeleteDatas(SaveCategories category) {
    SaveManager::Instance()->DeleteCategory(category);
}

void TestSpawner::Describe(Fields& fields) {
    fields("onClickEvent", onClickEvent);
    fields("isClear", isClear);
    fields.Operation("OnButtonClick", this, &TestSpawner::OnButtonClick);
    fields.Operation("DeleteDatas", this, &TestSpawner::DeleteDatas);
}

void RenameChildren::OnCreate() {
    if (!std::exchange(_change, false)) return;
    int number = 0;
    // The number is raised before use, so the first child gets 1 and the rest follow in child
    // order.
    for (SceneObject* child : Object()->Children()) child->SetName(fmt::format("{} ({})", _baseName, ++number));
}

void RenameChildren::Describe(Fields& fields) {
    fields("_baseName", _baseName);
    fields("_change", _change);
}

void TestPrint::OnStart() {
    Logger::Log(Object()->Path());
}

void TestDebugShaderFloatType::OnStart() {
    if (auto* renderer = Get<Engine::WorldModel>())
        Logger::Log(fmt::format("{}: {}", _property, renderer->Material().GetFloat(_property)));
}

void TestDebugShaderFloatType::Describe(Fields& fields) {
    fields("_property", _property);
}

void DataSizeCalculator::OnStart() {
    size_t bytes = 0;
    // Counts the text of keys and values only: a key "music" with the value "1" adds 6.
    for (const std::string& key : Settings::Keys()) bytes += key.size() + Settings::GetString(key).size();
    Logger::Log(fmt::format("The stored settings take {} bytes", bytes));
}
