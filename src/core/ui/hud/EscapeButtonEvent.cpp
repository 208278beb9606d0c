/*
 * Binds the button's click to GameManager's EscapePlayer; an object without a button is left
 * alone.
 */
#include "core/ui/hud/EscapeButtonEvent.h"

#include "core/game/GameManager.h"
#include "engine/ui/Button.h"

void EscapeButtonEvent::OnStart() {
    if (auto* button = Get<Engine::Button>()) button->OnClick.Add(GameManager::Instance(), &GameManager::EscapePlayer);
}
