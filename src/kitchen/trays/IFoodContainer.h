#pragma once

/// Something that holds finished foods.
class IFoodContainer {
public:
    virtual ~IFoodContainer() = default;

    /// The holder inside this one that its foods lie in, if it has one.
    virtual IFoodContainer* GetContainer() = 0;
};
