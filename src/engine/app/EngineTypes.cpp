#include "engine/app/EngineTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/audio/AudioSource.h"

namespace Engine {

void AddEngineTypes() {
    // Drawing

    // Physics

    // Navigation and animation

    // UI

    // Sound
    ComponentTypes::Add<AudioSource>("AudioSource");
}

} // namespace Engine
