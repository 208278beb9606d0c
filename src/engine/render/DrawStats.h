#pragma once

#include <cstddef>

namespace Engine {

/// The work of one drawn frame.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;

    /// One draw call.
    void Count(size_t trianglesInCall) {
        ++drawCalls;
        triangles += static_cast<int>(trianglesInCall);
    }
};

} // namespace Engine
