#pragma once

#include "engine/scene/Routine.h"

/// One shared wait for each duration: `co_await Yielders::WaitForSeconds(0.5f);`
class Yielders {
public:
    static const Engine::WaitForSeconds& WaitForSeconds(float seconds);
};
