#include "engine/app/EngineTypes.h"

#include "engine/assets/ComponentTypes.h"

namespace Engine {

void AddEngineTypes() {
    // Drawing

    // Physics

    // Navigation and animation

    // UI

    // Sound
}

} // namespace Engine
