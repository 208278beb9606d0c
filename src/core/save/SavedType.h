#pragma once

#include <string>

#include "core/common/Enums.h"

class UniqueKeyGenerator;

/// The generator stored under that key. If it is missing or unreadable, a new one in which the ids of the records
/// beside it are in use, so that they are not lost with it.
UniqueKeyGenerator StoredGenerator(const std::string& key);

/// The stored settings of one type of saved object: its id generator under a key such as "Furniture_6", and each
/// object's record under that key and its id.
class SavedType {
public:
    explicit SavedType(FurnitureType type);
    SavedType(SaveCategories boxCategory, BoxType type);

    /// The registry's own.
    UniqueKeyGenerator& Generator() const { return _generator; }
    /// Replaces it with the stored one.
    void LoadGenerator() const;

    /// Empty when there is none.
    std::string Read(int id) const;
    // Both also store the generator, so that it always agrees with the records.
    void Write(int id, std::string_view record) const;
    /// Frees the id too.
    void Delete(int id) const;

private:
    std::string RecordKey(int id) const;

    std::string _key;
    UniqueKeyGenerator& _generator;
};
