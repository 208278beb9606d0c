#pragma once

#include <iterator>

#include "engine/math/Random.h"

namespace Engine::Random {

/// One element of a list that is not empty, each as likely as the others.
template <class List>
const auto& AnyOf(const List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
}

} // namespace Engine::Random
