/*
 * Registers the component types of the player: body, camera, hands, and the helpers for
 * interaction, posing and guidance. Each class is added under its own bare name, in alphabetical
 * order.
 */
#include "app/types/GameTypes.h"
#include "player/Player.h"
#include "player/body/OutOfBoundsChecker.h"
#include "player/body/PlayerMove.h"
#include "player/camera/FPSCamera.h"
#include "player/camera/FPSCameraController.h"
#include "player/guide/NavArrowManager.h"
#include "player/hands/PlayerHandContainer.h"
#include "player/hands/PlayerInteract.h"
#include "player/hands/PlayerPlaceHandler.h"
#include "player/hands/PlayerSelectionMode.h"
#include "player/hands/PlayerTakeHandler.h"
#include "player/hands/PlayerThrowHandler.h"
#include "player/interaction/CannotPlace.h"
#include "player/interaction/ClickTrigger.h"
#include "player/interaction/InteractableSprite.h"
#include "player/interaction/SizeFitter.h"
#include "player/interaction/TriggerInteract.h"
#include "player/posing/BalancingObject.h"
#include "player/posing/LookAtTheCamera.h"
#include "player/posing/WorldPositionConstraint.h"

void AddPlayerTypes() {
    ADD_TYPE(BalancingObject);
    ADD_TYPE(CannotPlace);
    ADD_TYPE(ClickTrigger);
    ADD_TYPE(FPSCamera);
    ADD_TYPE(FPSCameraController);
    ADD_TYPE(InteractableSprite);
    ADD_TYPE(LookAtTheCamera);
    ADD_TYPE(NavArrowManager);
    ADD_TYPE(OutOfBoundsChecker);
    // This is the global class Player. Common::Helper also has a namespace called Player, and a
    // using directive for Common::Helper in this place would make the bare name ambiguous.
    ADD_TYPE(Player);
    ADD_TYPE(PlayerHandContainer);
    ADD_TYPE(PlayerInteract);
    ADD_TYPE(PlayerMove);
    ADD_TYPE(PlayerPlaceHandler);
    ADD_TYPE(PlayerSelectionMode);
    ADD_TYPE(PlayerTakeHandler);
    ADD_TYPE(PlayerThrowHandler);
    // The remaining lines belong to interaction and posing; only the alphabet puts them after the
    // hand classes, so the order says nothing of how the types depend on each other.
    ADD_TYPE(SizeFitter);
    ADD_TYPE(TriggerInteract);
    ADD_TYPE(WorldPositionConstraint);
}
