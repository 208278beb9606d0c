#pragma once

#include "engine/app/Options.h"

/// What makes an application this game: its name, its scene and its component types.
Engine::Options FlattopOptions();
