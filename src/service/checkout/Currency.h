#pragma once

#include "player/interaction/PlaceableObject.h"

/// One pooled coin or bill, laid on the counter as change.
class Currency : public PlaceableObject {
public:
    static bool IsBill(float cents) { return cents > 99; }
    /// Such as "25 Cent" or "5 Dollar".
    static std::string PoolKey(float cents);

    void Describe(Fields& fields) override;

    float CentAmount() const { return _centAmount; }

private:
    float _centAmount = 0;
};
