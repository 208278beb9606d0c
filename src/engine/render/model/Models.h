#pragma once

#include <map>
#include <string>

#include "engine/render/model/Mesh.h"

namespace Engine {
class Fields;
class Value;
} // namespace Engine

/// The meshes of the files under models/ (docs/models.md), each built once and kept while the application runs.
namespace Engine::Models {

/// Colour names and texts to replace.
struct Swaps {
    using Table = std::map<std::string, std::string, std::less<>>;
    Table colors;
    Table words;

    void Describe(Fields& fields);
};

/// `name` is "file" or "file#model".
bool Exists(std::string_view name);
/// A missing or broken model is an `Error`.
const Mesh& Load(std::string_view name, const Swaps& swaps = {});
/// The same, for a name that stands in a data file.
const Mesh& Load(const Value& name, const Swaps& swaps);
/// A loaded mesh with further swaps, which go before those that it was loaded with.
const Mesh& Swapped(const Mesh& mesh, Swaps swaps);
/// The plainest form of a loaded mesh that strays from it by no more than `tolerance` metres, for drawing it small.
const Mesh& Simplified(const Mesh& mesh, float tolerance);
/// Every model of every file in and below a folder of models/.
std::vector<std::string> List(std::string_view folder = {});

} // namespace Engine::Models
