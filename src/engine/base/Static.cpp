/*
 * Keeps destroy callbacks as a stack and runs it from the top.
 */
#include "engine/base/Static.h"

#include <vector>

namespace Engine::StaticStore {
namespace {

std::vector<void (*)()> destructors;

} // namespace

void Adopt(void (*destroy)()) {
    destructors.push_back(destroy);
}

void DestroyAll() {
    while (!destructors.empty()) {
        auto destroy = destructors.back();
        // Popped before the call, so a state adopted during destruction is still ended by this
        // loop.
        destructors.pop_back();
        destroy();
    }
}

} // namespace Engine::StaticStore
