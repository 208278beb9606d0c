/*
 * Opens fonts by name and keeps their faces in one shared map, so that a Font is just a pointer
 * into it and equal names give equal fonts.
 */
#include "engine/ui/text/Font.h"

#include "engine/assets/Resources.h"
#include "engine/base/Error.h"
#include "engine/ui/text/FontFace.h"

namespace Engine {
namespace {

constexpr std::string_view DefaultFont = "Quicksand-Bold";

// A map never moves its entries, so the pointers held by fonts survive the opening of others.
struct OpenFaces : std::map<std::string, FontFace, std::less<>> {};

std::optional<std::string> LocateFont(std::string_view name) {
    return Resources::Locate("fonts/" + std::string(name) + ".ttf");
}

} // namespace

Font Font::Load(std::string_view name) {
    OpenFaces& faces = Static<OpenFaces>();
    auto found = faces.find(name);
    if (found == faces.end()) {
        const auto file = LocateFont(name);
        if (!file) throw Error("there is no font '" + std::string(name) + "'");
        found = faces.try_emplace(std::string(name), *file).first;
    }
    Font font;
    font._face = &found->second;
    return font;
}

FontFace& Font::Face() const {
    return _face ? *_face : *Load(DefaultFont)._face;
}

void Read(const Value& value, Font& result) {
    // Checked before Load so that the failure is reported through the value.
    if (!LocateFont(value.AsString())) value.Fail("there is no font '" + value.AsString() + "'");
    result = Font::Load(value.AsString());
}

} // namespace Engine
