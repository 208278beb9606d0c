#pragma once

#include "player/interaction/ClickTrigger.h"

class GrillContainer;
class Ingredient;
class Player;

/// The glowing marker on a free place of a grill plate. A tap lays a carried raw patty there.
class PattyPlacementHandler : public ClickTrigger {
public:
    void PlacePatty();

    GrillContainer* Container();
    void SetContainer(GrillContainer* container);
    /// The hands' own list, which follows what they carry.
    const std::vector<Ref<Ingredient>>& PattyListOnHand();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Player> _player;
    Ref<GrillContainer> _container;
    const std::vector<Ref<Ingredient>>* _pattyListOnHand = nullptr;
};
