#pragma once

namespace Engine {

/// Lets data name the engine's own components.
void AddEngineTypes();

} // namespace Engine
