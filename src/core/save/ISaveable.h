#pragma once

/// Something that keeps a record of itself in the stored settings.
class ISaveable {
public:
    virtual ~ISaveable() = default;

    virtual void Save() = 0;
    /// Every object of its kind.
    virtual void SaveAll() = 0;
};
