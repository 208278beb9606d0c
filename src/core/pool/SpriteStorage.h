#pragma once

#include <map>

#include "core/Types.h"
#include "engine/render/Sprite.h"

ENGINE_ENUM(SpriteId, Patty, SubPatty, CokeIngredient, Fried, Bread, Tomato, Cheese, Lettuce, Onion, Pickle, BBurger,
            PattyBurger, CheeseBurger, TomatoBurger, DoubleCheeseBurger, Coke, FrenchFries, TrashCan, CookingStand,
            Counter, PickupDesk, BurgerWarmer, Fridge, Grill, TableForTwo, TableForFour, DrinkDispenser, PotatoFryer,
            PotatoFridge, CokeCup, Total);

/// The pictures of the ingredients, foods and furniture: a settings asset.
class SpriteStorage {
public:
    struct SpriteSrc {
        void Describe(Fields& fields);

        Engine::Sprite spriteFile;
        SpriteId spriteId = SpriteId::Total;
    };

    void Describe(Fields& fields);

    /// None for an id that the table lacks.
    Engine::Sprite Get(SpriteId id) const;

private:
    std::vector<SpriteSrc> spriteSrcs;
    mutable std::map<SpriteId, Engine::Sprite> dicSprites;
};
