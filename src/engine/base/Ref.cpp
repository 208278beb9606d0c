/*
 * Gives each tracked object a slot and generation, and retires that pair on destruction so that
 * its handles read as dead.
 */
#include "engine/base/Ref.h"

#include <cstdio>
#include <cstdlib>

namespace Engine {
namespace {

std::vector<uint32_t> freeSlots;

} // namespace

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(Handle::generations.size()));
        // Starts at 1 because generation 0 means unset.
        Handle::generations.push_back(1);
    }
    _handle = {freeSlots.back(), Handle::generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Tracked::~Tracked() {
    // Kills the handles to this lifetime before the slot is offered again.
    ++Handle::generations[_handle.slot];
    freeSlots.push_back(_handle.slot);
}

void AbortOnNullRef() {
    std::fputs("fatal: a reference that is unset or destroyed was followed\n", stderr);
    std::abort();
}

} // namespace Engine
