#pragma once

#include "core/sound/SoundIds.h"
#include "kitchen/ingredients/IngredientContainer.h"

namespace Engine {
class SoundEmitter;
}
class CookTimer;

/// A grill plate or a fryer basket: one batch, with its timer and its own sounds.
class CookerContainer : public IngredientContainer {
public:
    void Describe(Fields& fields) override;
    void Init() override;

    virtual CookTimer* Timer() const = 0;
    int CookedCount() const;
    /// The sound of a finished batch, or else that of one that starts.
    void PlayFx(bool value);

    /// Gives every raw ingredient back to its pool and puts a cooked one in its slot. Returns the new ones.
    std::vector<Ingredient*> SwapForCooked();

protected:
    explicit CookerContainer(SoundId cookingSound) : _cookingSound(cookingSound) {}

private:
    SoundId _cookingSound;
    Ref<Engine::SoundEmitter> _audioSource;
};
