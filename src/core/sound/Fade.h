#pragma once

#include "engine/tween/Tween.h"

namespace Engine {
class AudioSource;
}

/// Takes the source from its present volume to that one, in place of any fade that is running.
Engine::Tween Fade(Engine::AudioSource* source, float volume, float seconds);
