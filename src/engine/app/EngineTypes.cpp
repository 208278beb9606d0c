/*
 * Registers the engine's own component types with ComponentTypes, so that a data file can name one
 * under "components" and have it made from that name. One function adds them all, grouped by
 * subject, together with two shorthand keys that objects may use in place of a full "components"
 * entry. The registry is shared static state, so this has to run before data that uses these names
 * or keys is expanded. Order within the function does not matter, since the registry looks
 * everything up by key.
 */
#include "engine/app/EngineTypes.h"

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavArea.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/Foreground.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RoomLight.h"
#include "engine/render/Sky.h"
#include "engine/render/Sun.h"
#include "engine/render/WorldLine.h"
#include "engine/render/WorldModel.h"
#include "engine/render/WorldSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/WorldTouches.h"

namespace Engine {

// The strings are what data depends on: a class can be renamed freely while its string stays, but
// a changed string cuts off the files that use it. Each type must derive from Component and be
// constructible without arguments, because the factory behind Add calls make_unique with none. A
// repeated call stores the same entries again.
void AddEngineTypes() {
    // Drawing
    ComponentTypes::Add<Camera>("Camera");
    ComponentTypes::Add<ContactShadow>("ContactShadow");
    ComponentTypes::Add<Foreground>("Foreground");
    ComponentTypes::Add<WorldLine>("WorldLine");
    ComponentTypes::Add<WorldModel>("WorldModel");
    ComponentTypes::Add<Outline>("Outline");
    ComponentTypes::Add<ParticleEmitter>("ParticleEmitter");
    ComponentTypes::Add<RoomLight>("RoomLight");
    ComponentTypes::Add<Sky>("Sky");
    ComponentTypes::Add<WorldSprite>("WorldSprite");
    ComponentTypes::Add<Sun>("Sun");
    // An object's "model": X is treated as the WorldModel fields {"model": X}. A null there
    // removes the whole component, not just the field.
    ComponentTypes::AddShorthand("model", "WorldModel", "model");

    // Physics
    ComponentTypes::Add<BoxCollider>("BoxCollider");
    ComponentTypes::Add<CapsuleCollider>("CapsuleCollider");
    ComponentTypes::Add<RigidBody>("RigidBody");
    ComponentTypes::Add<SphereCollider>("SphereCollider");

    // Navigation and animation
    ComponentTypes::Add<Animator>("Animator");
    ComponentTypes::Add<NavAgent>("NavAgent");
    ComponentTypes::Add<NavArea>("NavArea");

    // UI
    ComponentTypes::Add<Button>("Button");
    ComponentTypes::Add<Canvas>("Canvas");
    ComponentTypes::Add<Dropdown>("Dropdown");
    ComponentTypes::Add<Image>("Image");
    ComponentTypes::Add<Joystick>("Joystick");
    ComponentTypes::Add<Label>("Label");
    ComponentTypes::Add<Layout>("Layout");
    ComponentTypes::Add<PointerTrigger>("PointerTrigger");
    ComponentTypes::Add<ScrollView>("ScrollView");
    ComponentTypes::Add<Slider>("Slider");
    ComponentTypes::Add<TextField>("TextField");
    ComponentTypes::Add<Toggle>("Toggle");
    ComponentTypes::Add<ToggleSet>("ToggleSet");
    ComponentTypes::Add<UiGroup>("UiGroup");
    ComponentTypes::Add<UiRect>("UiRect");
    ComponentTypes::Add<WorldTouches>("WorldTouches");
    // With no field named, the value of "rect" is merged into UiRect as a whole, just as if it
    // stood under "components".
    ComponentTypes::AddShorthand("rect", "UiRect");

    // Sound
    ComponentTypes::Add<SoundEmitter>("SoundEmitter");
}

} // namespace Engine
