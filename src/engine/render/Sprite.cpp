/*
 * Resolves picture paths to shared sources. `Find` loads a source on first use and hands out a
 * `Sprite` pointing into the map; `Load` and `Read` build on it and turn a missing picture into an
 * error.
 */
#include "engine/render/Sprite.h"

#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/base/Error.h"
#include "engine/render/model/Models.h"

namespace Engine {
namespace {

constexpr std::string_view ModelFolder = "models/";
constexpr float ModelPictureSize = 128;

// A map never moves its entries, so the pointers that sprites hold survive later insertions.
struct Sources : std::map<std::string, Sprite::Source, std::less<>> {};

/// The numbers in one attribute of the <svg> tag.
std::vector<float> Numbers(const std::string& svg, const std::string& attribute) {
    const size_t tag = svg.find("<svg"), tagEnd = svg.find('>', tag);
    // A match must follow white space, so that `width=` is not found inside `stroke-width=`. An
    // attribute that is absent or beyond the tag gives an empty list.
    size_t at = svg.find(attribute + '=', tag);
    while (at < tagEnd && !std::isspace(static_cast<unsigned char>(svg[at - 1])))
        at = svg.find(attribute + '=', at + 1);
    std::vector<float> numbers;
    if (at >= tagEnd) return numbers;
    at += attribute.size() + 1;
    // The character at `at` is the opening quote, single or double; the text runs to the next one
    // like it.
    std::string text = svg.substr(at + 1, svg.find(svg[at], at + 1) - at - 1);
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    for (float number = 0; stream >> number;) numbers.push_back(number);
    return numbers;
}

Sprite::Source ReadSvg(const std::string& path) {
    Sprite::Source source{.path = path, .svg = Resources::Bytes(path + ".svg")};
    const auto width = Numbers(source.svg, "width"), height = Numbers(source.svg, "height");
    const auto view = Numbers(source.svg, "viewBox"), border = Numbers(source.svg, "data-border");
    // The view box is "x y width height", so "0 0 24 12" gives 24 by 12. A width and height given
    // together override it.
    if (view.size() == 4) source.size = {view[2], view[3]};
    if (width.size() == 1 && height.size() == 1) source.size = {width[0], height[0]};
    // `SpriteCache::Paint` divides by the longer side, so neither may be zero.
    if (source.size.x <= 0 || source.size.y <= 0) throw Error(path + ".svg: the <svg> tag gives no size");
    if (border.size() == 1) source.border = Vec4(border[0]);
    if (border.size() == 4) source.border = {border[0], border[1], border[2], border[3]};
    return source;
}

} // namespace

Sprite Sprite::Find(std::string_view path) {
    Sources& sources = Static<Sources>();
    if (auto found = sources.find(path); found != sources.end()) return Sprite(&found->second);
    Source source{.path = std::string(path), .size = Vec2(ModelPictureSize)};
    if (path.starts_with(ModelFolder)) {
        // A miss is not remembered, so a later call looks again.
        if (!Models::Exists(path.substr(ModelFolder.size()))) return {};
        source.mesh = &Models::Load(path.substr(ModelFolder.size()));
    } else {
        if (!Resources::Locate(source.path + ".svg")) return {};
        source = ReadSvg(source.path);
    }
    return Sprite(&sources.emplace(path, std::move(source)).first->second);
}

Sprite Sprite::Load(std::string_view path) {
    const Sprite sprite = Find(path);
    if (!sprite) throw Error("there is no picture '" + std::string(path) + "'");
    return sprite;
}

void Read(const Value& value, Sprite& sprite) {
    sprite = value.IsNull() ? Sprite() : Sprite::Find(value.AsString());
    // Null in data means no picture and is accepted; a path that leads nowhere is refused.
    if (!sprite && !value.IsNull()) value.Fail("there is no picture '" + value.AsString() + "'");
}

} // namespace Engine
