#pragma once

#include "engine/app/Options.h"

/// A small scene that uses every part of the engine and nothing of the game. It keeps what happens in it in the
/// stored settings, where a test can read it from outside.
Engine::Options ShowcaseOptions();
