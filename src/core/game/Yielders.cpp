/*
 * Keeps one wait object per distinct duration, built on first request and then reused.
 */
#include "core/game/Yielders.h"

#include <map>

#include "engine/base/Static.h"

const Engine::WaitForSeconds& Yielders::WaitForSeconds(float seconds) {
    struct Waits : std::map<float, Engine::WaitForSeconds> {};
    return Engine::Static<Waits>().try_emplace(seconds, seconds).first->second;
}
