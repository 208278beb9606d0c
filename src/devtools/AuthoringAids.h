#pragma once

// Aids for those who write scene data. One with a box acts when it is created with that box ticked.

#include <string>

#include "core/Types.h"
#include "core/common/Enums.h"

/// Raises an event from a button, and deletes saved data.
class TestSpawner : public Component {
public:
    Event<> onClickEvent;
    /// Deletes every stored setting.
    bool isClear = false;

    void OnButtonClick() { onClickEvent(); }
    void DeleteDatas(SaveCategories category);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
};

/// Numbers its object's children: "Child (1)", "Child (2)" and so on.
class RenameChildren : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    std::string _baseName = "Child";
    bool _change = false;
};

// These three write a line to the developer log when they start.

/// The object's path.
class TestPrint : public Component {
    void OnStart() override;
};

/// A number of the material of the object's mesh.
class TestDebugShaderFloatType : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    std::string _property;
};

/// How many bytes the stored settings take.
class DataSizeCalculator : public Component {
    void OnStart() override;
};
