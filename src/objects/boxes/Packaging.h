/*
 * Lets a carried wrapping tell which packaging it is; the type is None until the described field
 * sets it.
 */
#pragma once

#include "player/interaction/PlaceableObject.h"

/// A wrapping that can be carried.
class Packaging : public PlaceableObject {
public:
    void Describe(Fields& fields) override;

    Common::Enums::PackagingType Type() const { return _type; }

private:
    Common::Enums::PackagingType _type = Common::Enums::PackagingType::None;
};
