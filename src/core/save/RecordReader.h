#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Value.h"
#include "engine/base/Enum.h"
#include "engine/math/Math.h"

/// Reads a stored JSON object without trusting it. A missing member leaves its field as it was. Broken JSON makes
/// the whole record unsound: treat it as absent. So does a member that is not what its field needs, unless the
/// reader is told to take such a member as missing. A member nested far deeper than any record goes is damaged too.
///
///     RecordReader read(text);  read("_pos", _pos);  read("_isOpen", _isOpen);  if (!read.IsSound()) ...
class RecordReader {
public:
    enum class BadMember { SpoilsTheRecord, IsMissing };

    explicit RecordReader(std::string_view text, BadMember badMember = BadMember::SpoilsTheRecord);

    bool IsSound() const { return _document->isSound; }

    void operator()(std::string_view name, bool& field) const;
    void operator()(std::string_view name, int& field) const;
    /// Finite numbers only.
    void operator()(std::string_view name, float& field) const;
    void operator()(std::string_view name, std::string& field) const;
    /// {"x": ..., "y": ..., "z": ...}
    void operator()(std::string_view name, Engine::Vec3& field) const;
    void operator()(std::string_view name, std::vector<int>& field) const;
    /// By its number, which must be a member's.
    template <Engine::NamedEnum E>
    void operator()(std::string_view name, E& field) const {
        int number = static_cast<int>(field);
        (*this)(name, number);
        if (Expect(Engine::EnumFromInt<E>(number).has_value())) field = static_cast<E>(number);
    }

    /// A member that is an object; a missing one reads as empty.
    RecordReader Object(std::string_view name) const;
    /// A member that is a list of objects.
    std::vector<RecordReader> Objects(std::string_view name) const;

private:
    struct Document {
        std::shared_ptr<const Engine::Json> root;
        BadMember badMember = BadMember::SpoilsTheRecord;
        bool isSound = true;
    };

    RecordReader(std::shared_ptr<Document> document, const Engine::Json* object);

    const Engine::Json* Member(std::string_view name) const;
    bool Expect(bool holds) const;

    std::shared_ptr<Document> _document;
    const Engine::Json* _object = nullptr;
};
