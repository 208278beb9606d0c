/*
 * Gives each new copy the next outfit, using a counter shared by objects of the same name: with
 * three outfits the copies get 0, 1, 2 and then 0 again. An empty list leaves meshes and counter
 * untouched.
 */
#include "service/customers/Wardrobe.h"

#include "engine/assets/Fields.h"
#include "engine/base/Static.h"
#include "engine/render/WorldModel.h"

namespace {
/// How many copies have been dressed, by the template's name.
struct Dressed : std::map<std::string, size_t> {};
} // namespace

void Wardrobe::Describe(Fields& fields) {
    fields.Required("_parts", _parts);
    fields.Required("_outfits", _outfits);
}

void Wardrobe::OnCreate() {
    if (_outfits.empty()) return;
    const size_t turn = Engine::Static<Dressed>()[Object()->Name()]++;
    for (Engine::WorldModel* part : _parts)
        part->SetMesh(&Engine::Models::Swapped(*part->Mesh(), _outfits[turn % _outfits.size()]));
}
