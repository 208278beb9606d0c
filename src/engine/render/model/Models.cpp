#include "engine/render/model/Models.h"

#include "engine/assets/Fields.h"
#include "engine/base/Error.h"
#include "engine/render/model/ModelReader.h"

namespace Engine::Models {
namespace {

struct Library : std::map<std::string, Mesh, std::less<>> {};

std::string KeyOf(std::string_view name, const Swaps& swaps) {
    std::string key(name);
    for (const auto& [from, to] : swaps.colors) key += '|' + from + '=' + to;
    for (const auto& [from, to] : swaps.words) key += '|' + from + ':' + to;
    return key;
}

const Mesh* Find(std::string_view name, const Swaps& swaps) {
    Library& library = Static<Library>();
    std::string key = KeyOf(name, swaps);
    if (auto found = library.find(key); found != library.end()) return &found->second;
    const auto model = FindModel(name);
    if (!model) return nullptr;
    Mesh mesh = ReadModel(*model, swaps).Finish();
    if (model->file.IsObject()) mesh.pictureAngles = model->file.Get("picture", mesh.pictureAngles);
    mesh.number = library.size();
    return &library.emplace(std::move(key), std::move(mesh)).first->second;
}

} // namespace

void Swaps::Describe(Fields& fields) {
    for (auto [name, table] : {std::pair("swap", &colors), std::pair("words", &words)}) {
        if (const auto given = fields.Take(name)) {
            for (const auto& [from, to] : given->AsObject()) (*table)[std::string(from)] = to.AsString();
        }
    }
}

bool Exists(std::string_view name) {
    return FindModel(name).has_value();
}

const Mesh& Load(std::string_view name, const Swaps& swaps) {
    const Mesh* mesh = Find(name, swaps);
    if (!mesh) throw Error("there is no model '" + std::string(name) + "'");
    return *mesh;
}

const Mesh& Load(const Value& name, const Swaps& swaps) {
    const Mesh* mesh = Find(name.AsString(), swaps);
    if (!mesh) name.Fail("there is no model '" + name.AsString() + "'");
    return *mesh;
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> names;
    for (const std::string& path : Resources::List(std::string(ModelFolder) + std::string(folder), ".json")) {
        const std::string name = path.substr(ModelFolder.size());
        if (Exists(name)) names.push_back(name);
        const Value file = Resources::Data(path);
        if (!file.Has("models")) continue;
        for (const auto& model : file["models"].AsObject()) names.push_back(name + '#' + std::string(model.first));
    }
    return names;
}

} // namespace Engine::Models
