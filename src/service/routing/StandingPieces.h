#pragma once

#include <vector>

#include "objects/furniture/Furniture.h"

/// The pieces in one of the store's id maps that are a T and stand in the restaurant, in the registry's order.
/// One that has never left its box is registered too, but is of no use to a customer.
template <class T, class Pieces>
std::vector<T*> StandingPieces(const Pieces& pieces) {
    std::vector<T*> standing;
    for (const auto& [id, piece] : pieces)
        if (auto* found = dynamic_cast<T*>(piece.Get()); found && found->StandsInRestaurant())
            standing.push_back(found);
    return standing;
}
