/*
 * Builds meshes on demand and keeps them in one shared Library, keyed by name and swaps. Load goes
 * through Find, which reads a model at full detail the first time and returns the kept mesh
 * afterwards. A mesh's number leads back to its Entry, whose source and swaps let Swapped and
 * Simplified read the model again with other swaps or a coarser tolerance. Both therefore expect a
 * mesh that came from this library.
 */
#include "engine/render/model/Models.h"

#include <deque>

#include "engine/assets/Fields.h"
#include "engine/base/Error.h"
#include "engine/render/model/ModelReader.h"

namespace Engine::Models {
namespace {

constexpr std::array Tolerances{0.002f, 0.005f, 0.012f, 0.03f};
/// A plainer form that saves less than this is not worth a draw call of its own.
constexpr float LeastSaving = 0.15f;

struct Entry {
    ModelSource source;
    Swaps swaps;
    Mesh mesh;
    /// One for each of the tolerances, built when first asked for.
    std::array<const Mesh*, Tolerances.size()> simplified{};
};

struct Library {
    /// By mesh number.
    std::deque<Entry> entries;
    std::map<std::string, const Mesh*, std::less<>> byKey;

    // The number is the index of the new entry, so entries may only be added at the end. A deque
    // leaves the existing ones in place when it grows, which keeps the pointers and references
    // handed out valid.
    const Mesh& Keep(const ModelSource& source, const Swaps& swaps, Mesh mesh) {
        mesh.number = entries.size();
        return entries.emplace_back(Entry{source, swaps, std::move(mesh)}).mesh;
    }

    const Mesh& Simplified(Entry& entry, size_t level) {
        if (entry.simplified[level]) return *entry.simplified[level];
        // Compared with the next finer form, which may itself be a reused one. If that has 3000
        // indices, 2400 are worth keeping, but with 2700 the level points to the finer mesh
        // instead.
        const Mesh& finer = level == 0 ? entry.mesh : Simplified(entry, level - 1);
        Mesh mesh = ReadModel(entry.source, entry.swaps, Tolerances[level]).Finish();
        const bool saves =
            static_cast<float>(mesh.indices.size()) < static_cast<float>(finer.indices.size()) * (1 - LeastSaving);
        entry.simplified[level] = saves ? &Keep(entry.source, entry.swaps, std::move(mesh)) : &finer;
        return *entry.simplified[level];
    }
};

// The tables are sorted, so equal swaps give equal keys in whatever order they were added. '='
// marks colours and ':' words, so the same pair in either table gives different keys:
// "cart|red=blue" and "cart|red:blue".
std::string KeyOf(std::string_view name, const Swaps& swaps) {
    std::string key(name);
    for (const auto& [from, to] : swaps.colors) key += '|' + from + '=' + to;
    for (const auto& [from, to] : swaps.words) key += '|' + from + ':' + to;
    return key;
}

// Null if there is no such model. That result is not kept, so the next call looks again.
const Mesh* Find(std::string_view name, const Swaps& swaps) {
    Library& library = Static<Library>();
    std::string key = KeyOf(name, swaps);
    if (auto found = library.byKey.find(key); found != library.byKey.end()) return found->second;
    const auto model = FindModel(name);
    if (!model) return nullptr;
    Mesh mesh = ReadModel(*model, swaps, 0).Finish();
    if (model->file.IsObject()) mesh.pictureAngles = model->file.Get("picture", mesh.pictureAngles);
    return library.byKey[std::move(key)] = &library.Keep(*model, swaps, std::move(mesh));
}

} // namespace

void Swaps::Describe(Fields& fields) {
    for (auto [name, table] : {std::pair("swap", &colors), std::pair("words", &words)}) {
        if (const auto given = fields.Take(name)) {
            for (const auto& [from, to] : given->AsObject()) (*table)[std::string(from)] = to.AsString();
        }
    }
}

// Checks that the data is there without reading the parts, so a model with a mistake in its parts
// still counts.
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

const Mesh& Swapped(const Mesh& mesh, Swaps swaps) {
    Library& library = Static<Library>();
    const Entry& entry = library.entries[mesh.number];
    // Inserting leaves names that are already present alone, which is how the new swaps go before
    // the old.
    swaps.colors.insert(entry.swaps.colors.begin(), entry.swaps.colors.end());
    swaps.words.insert(entry.swaps.words.begin(), entry.swaps.words.end());
    const Mesh*& kept = library.byKey[KeyOf('#' + std::to_string(mesh.number), swaps)];
    if (!kept) kept = &library.Keep(entry.source, swaps, ReadModel(entry.source, swaps, 0).Finish());
    return *kept;
}

const Mesh& Simplified(const Mesh& mesh, float tolerance) {
    Library& library = Static<Library>();
    // Counts the tolerances that are not above the one asked for: 0.006 gives 2 and so uses level
    // 1, built at 0.005, while 0.001 gives 0 and returns the mesh itself.
    const auto levels = std::ranges::upper_bound(Tolerances, tolerance) - Tolerances.begin();
    return levels == 0 ? mesh : library.Simplified(library.entries[mesh.number], levels - 1);
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> names;
    for (const std::string& path : Resources::List(std::string(ModelFolder) + std::string(folder), ".json")) {
        const std::string name = path.substr(ModelFolder.size());
        // A file that holds nothing but inner models is not a model itself and is listed through
        // those alone.
        if (Exists(name)) names.push_back(name);
        const Value file = Resources::Data(path);
        if (!file.Has("models")) continue;
        for (const auto& model : file["models"].AsObject()) names.push_back(name + '#' + std::string(model.first));
    }
    return names;
}

} // namespace Engine::Models
