/*
 * Counts and swaps the ingredients of one batch and plays its sounds. An ingredient is cooked when
 * its category is Main, and both CookedCount and SwapForCooked go by that.
 */
#include "kitchen/station/CookerContainer.h"

#include "core/sound/SoundManager.h"
#include "engine/assets/Fields.h"
#include "engine/audio/SoundEmitter.h"
#include "kitchen/ingredients/Ingredient.h"

void CookerContainer::Describe(Fields& fields) {
    IngredientContainer::Describe(fields);
    fields("_audioSource", _audioSource);
    fields.Operation("PlayFx", this, &CookerContainer::PlayFx);
}

void CookerContainer::Init() {
    IngredientContainer::Init();
    if (!_audioSource) _audioSource = Get<Engine::SoundEmitter>();
    // The emitter plays single effects, so looping is turned off. It may be missing altogether.
    if (_audioSource) _audioSource->SetLoop(false);
}

int CookerContainer::CookedCount() const {
    return static_cast<int>(std::ranges::count_if(Ingredients(), [](const Ingredient* ingredient) {
        return ingredient && ingredient->CategoryType() == Category::Main;
    }));
}

void CookerContainer::PlayFx(bool value) {
    SoundManager::Instance()->PlayFX(_audioSource, value ? SoundId::Cook_Done : _cookingSound, 0);
}

std::vector<Ingredient*> CookerContainer::SwapForCooked() {
    std::vector<Ingredient*> batch;
    for (int slot = 0; slot < std::ssize(Ingredients()); ++slot) {
        Ingredient* raw = GetIngredientWithIndex(slot);
        // Empty slots and food already cooked are left alone, so a repeated call swaps only what
        // is still raw.
        if (!raw || raw->CategoryType() == Category::Main) continue;
        Ingredient* cooked = Ingredient::FromPool(Category::Main, Type());
        // Checked before the raw one is released, so a failed request loses nothing. With 4 raw
        // and 3 cooked to be had, slots 0 to 2 are swapped, slot 3 stays raw and 3 are returned.
        if (!cooked) break;

        raw->Release();
        SetIngredientWithIndex(slot, cooked);
        SceneObject* anchor = GetAnchor(slot);
        cooked->InitPoolObject(anchor->Position(), anchor->Rotation(), anchor);
        batch.push_back(cooked);
    }
    return batch;
}
