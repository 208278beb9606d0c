#pragma once

#include <optional>

#include "engine/assets/Value.h"
#include "engine/render/model/MeshDraft.h"
#include "engine/render/model/Models.h"

namespace Engine {

inline constexpr std::string_view ModelFolder = "models/";

/// The data of one model.
struct ModelSource {
    std::string fileName;
    Value file;
    Value parts;
};

std::optional<ModelSource> FindModel(std::string_view name);
/// Details finer than `tolerance` metres are left out.
MeshDraft ReadModel(const ModelSource& model, const Models::Swaps& swaps, float tolerance);

} // namespace Engine
