#pragma once

#include <string>

#include "core/common/Enums.h"

class UniqueKeyGenerator;

/// The stored settings of one type of saved object: its id generator under a key such as "Furniture_6", and each
/// object's record under that key and its id.
class SavedType {
public:
    explicit SavedType(FurnitureType type);
    SavedType(SaveCategories boxCategory, BoxType type);

    /// The registry's own.
    UniqueKeyGenerator& Generator() const { return _generator; }
    /// Replaces it with the stored one, or with a new one when that cannot be read.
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
