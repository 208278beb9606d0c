// The helpers that need the running game: its HUD, its store and its player.

#include "core/common/Helper.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/store/StoreManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/hud/ProgressUI.h"
#include "engine/scene/Time.h"
#include "player/Player.h"

namespace Common::Helper {
namespace {

// In seconds.
constexpr float PROGRESS_DELAY = 0.01f;

} // namespace

// The arguments are taken by value because the coroutine goes on using them after the calling
// function has returned.
Engine::Routine Routine::TimerRoutine(float duration, Action<float> onProgress, Action<> onComplete) {
    co_await Yielders::WaitForSeconds(PROGRESS_DELAY);
    if (const InGameUI* hud = UIManager::InGameUI(); hud && hud->MovingProgressUI())
        hud->MovingProgressUI()->Object()->SetActive(true);

    // With a duration of zero or less the loop is skipped, so nothing is divided by it and
    // onComplete follows without any progress report.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Engine::Time::Delta();
        // The last report can pass 1: with a duration of 1 and frames of 0.3 seconds it reports
        // 0.3, 0.6, 0.9 and 1.2. Clamp it in the callback if that matters. One more frame passes
        // before onComplete.
        onProgress(elapsed / duration);
        co_await Engine::NextFrame();
    }
    onComplete();
}

Engine::Routine Routine::WaitRoutine(float duration, Action<> onComplete) {
    co_await Yielders::WaitForSeconds(duration);
    onComplete();
}

bool Player::IsPlayerInFurniture(FurnitureType furnitureType, int id) {
    const Ref<Furniture>* piece = StoreManager::Instance()->Store()->GetFurnitureDictionary(furnitureType).Find(id);
    // An unknown id and an empty reference both give false. Without the second test, an empty
    // piece could match a player who has entered nothing.
    return piece && *piece && piece->Get() == GameManager::Instance()->Player()->CurrentEnteredFurniture();
}

} // namespace Common::Helper
