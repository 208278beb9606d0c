#pragma once

// The engine's everyday names, which the game uses unqualified.

#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

using Engine::Action;
using Engine::Color;
using Engine::Component;
using Engine::Event;
using Engine::Fields;
using Engine::LayerMask;
using Engine::OrderedMap;
using Engine::Quat;
using Engine::Ref;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::SceneObject;
using Engine::Vec2;
using Engine::Vec3;
using Engine::Vec4;
