/*
 * Builds pool names from cent values: 100 is the smallest whole amount that becomes a bill, "1
 * Dollar".
 */
#include "service/checkout/Currency.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"

std::string Currency::PoolKey(float cents) {
    return IsBill(cents) ? fmt::format("{} Dollar", cents / 100) : fmt::format("{} Cent", cents);
}

void Currency::Describe(Fields& fields) {
    PlaceableObject::Describe(fields);
    fields.Required("_centAmount", _centAmount);
}
