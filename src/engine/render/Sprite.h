#pragma once

#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace Engine {

class Value;
struct Mesh;

/// A picture that can be drawn at any size, or none: an SVG file ("icons/ui/tick") or a view of a model
/// ("models/food/b-burger"). A small value; it needs no display until it is drawn. In data it is its path.
class Sprite {
public:
    struct Source {
        std::string path;
        Vec2 size;
        Vec4 border;
        std::string svg;
        const Mesh* mesh = nullptr;
    };

    Sprite() = default;

    /// A missing one is an `Error`.
    static Sprite Load(std::string_view path);
    /// None if it is missing.
    static Sprite Find(std::string_view path);

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty for none.
    std::string_view Path() const { return _source ? std::string_view(_source->path) : std::string_view(); }
    /// In the SVG's own units. A model's picture is square.
    Vec2 Size() const { return _source ? _source->size : Vec2(0); }
    /// The margins that slicing leaves unstretched (left, bottom, right, top), from the `data-border` of the
    /// <svg> tag: one number or four.
    Vec4 Border() const { return _source ? _source->border : Vec4(0); }
    const Source& Content() const { return *_source; }

private:
    explicit Sprite(const Source* source) : _source(source) {}

    const Source* _source = nullptr;
};

void Read(const Value& value, Sprite& sprite);

} // namespace Engine
