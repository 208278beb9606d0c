#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Hands out the ids of one type of object. A freed id goes to the back of the queue, so it is reused late.
class UniqueKeyGenerator {
public:
    UniqueKeyGenerator() { Init(); }

    /// Back to the start: 0 to 9 free, none in use.
    void Init();

    int GetFreeKey();
    /// Takes a brand-new id: 11, 12 and on.
    int AddKey();
    /// Ignores an id that is not in use.
    void FreeKey(int key);
    void FreeAllKeys();
    /// Takes that very id; false when it is not free.
    bool SetUsingKey(int key);

    bool ContainsKey(int key) const;
    /// -1 outside the list.
    int GetUsingKey(int index) const;
    /// A copy, so that the caller may free ids while walking it.
    std::vector<int> UsingKeysList() const { return _usingKeysList; }

    std::string ToJson() const;
    /// Nothing when the text is not a generator's.
    static std::optional<UniqueKeyGenerator> FromJson(std::string_view text);

private:
    static constexpr int _initializeKeyCount = 10;

    int _currentLastKey = _initializeKeyCount;
    std::vector<int> _freeKeysList;
    std::vector<int> _usingKeysList;
};
