/*
 * Registers the game-wide managers, the store and the saved player data under their class names.
 */
#include "app/types/GameTypes.h"
#include "core/data/LocaleInfo.h"
#include "core/game/GameManager.h"
#include "core/game/LevelManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/save/PlayerSaveableData.h"
#include "core/save/SaveManager.h"
#include "core/sound/AmbientArea.h"
#include "core/sound/SoundManager.h"
#include "core/store/StoreManager.h"

using Localize::LocaleInfo;

void AddCoreTypes() {
    ADD_TYPE(AmbientArea);
    ADD_TYPE(GameManager);
    ADD_TYPE(LevelManager);
    // The using above lets the macro take the bare name; spelt Localize::LocaleInfo, it would be
    // registered under that longer text.
    ADD_TYPE(LocaleInfo);
    ADD_TYPE(ObjectPoolManager);
    ADD_TYPE(PlayerSaveableData);
    ADD_TYPE(SaveManager);
    ADD_TYPE(SoundManager);
    ADD_TYPE(Store);
    ADD_TYPE(StoreManager);
}
