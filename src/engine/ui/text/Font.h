#pragma once

#include <string_view>

namespace Engine {

class FontFace;
class Value;

/// One of the shipped fonts; in data its file's name, such as "Quicksand-Medium". The default is the bold one.
class Font {
public:
    Font() = default;
    /// A missing font is an `Error`.
    static Font Load(std::string_view name);

    FontFace& Face() const;
    bool operator==(const Font&) const = default;

private:
    FontFace* _face = nullptr;
};

void Read(const Value& value, Font& result);

} // namespace Engine
