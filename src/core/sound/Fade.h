#pragma once

#include "engine/tween/Tween.h"

namespace Engine {
class SoundEmitter;
}

/// Takes the source from its present volume to that one, in place of any fade that is running.
Engine::Tween Fade(Engine::SoundEmitter* source, float volume, float seconds);
