#pragma once

#include "core/Types.h"
#include "engine/render/model/Models.h"

namespace Engine {
class WorldModel;
}

/// Dresses each copy of a customer's template in the next of its outfits, so that a queue is not full of twins.
class Wardrobe : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    std::vector<Ref<Engine::WorldModel>> _parts;
    std::vector<Engine::Models::Swaps> _outfits;
};
