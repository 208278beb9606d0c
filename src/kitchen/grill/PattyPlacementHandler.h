#pragma once

#include "player/interaction/ClickTrigger.h"

class GrillContainer;
class Ingredient;

/// The glowing marker on a free place of a grill plate. A tap lays a carried raw patty there.
class PattyPlacementHandler : public ClickTrigger {
public:
    void PlacePatty();

    GrillContainer* Container();
    void SetContainer(GrillContainer* container);
    const std::vector<Ref<Ingredient>>& PattyListOnHand() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GrillContainer> _container;
};
