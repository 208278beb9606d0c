/*
 * Records the model's renderers and material colours once, in Init, and works from those records
 * afterwards: SetBaseColor paints a tint over them and InitBaseColor puts the recorded base colour
 * back. Until Init has run, tinting does nothing, because the list of materials is empty. Focus
 * passes through SetOutline, which switches the outline and the focus flag together. Each update
 * calls RayCast, which returns at once unless the object's own ray is switched on, and otherwise
 * tells its listeners of a hit or a miss.
 */
#include "player/interaction/InteractableObject.h"

#include "core/common/Helper.h"
#include "core/common/StringConstant.h"
#include "engine/assets/Fields.h"
#include "engine/input/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "engine/render/WorldModel.h"
#include "engine/scene/Time.h"
#include "player/camera/FPSCamera.h"
#include "player/interaction/SizeFitter.h"

using namespace StringConstant::ShaderFields;
using Common::Helper::ShaderUtility::ShaderHasProperty;

namespace {

/// A material without a colour property shows the tint by its glow.
void Paint(Engine::Material* material, Color color, Color emission) {
    // The first property found wins, so one call changes at most one property of the material.
    if (ShaderHasProperty(material, BASE_COLOR))
        material->SetColor(BASE_COLOR, color);
    else if (ShaderHasProperty(material, STANDARD_BASE_COLOR))
        material->SetColor(STANDARD_BASE_COLOR, color);
    else if (ShaderHasProperty(material, EMISSION_COLOR))
        material->SetColor(EMISSION_COLOR, emission);
}

} // namespace

void InteractableObject::Describe(Fields& fields) {
    BaseBehaviour::Describe(fields);
    fields("_useRay", _useRay);
    fields("_rayDistance", _rayDistance);
    fields("_rayCheckInterval", _rayCheckInterval);
    fields("_rayLayerMask", _rayLayerMask);
    fields("_ignoreRayLayerMask", _ignoreRayLayerMask);
    fields("_arrowHeightOffset", _arrowHeightOffset);
    fields("_triggerCollider", _triggerCollider);
    fields("_collider", _collider);
    _appearance.Describe(fields);
}

void InteractableObject::Init() {
    _outline = Get<Engine::Outline>();
    if (_outline) {
        _outline->SetEnabled(false);
        _outline->CollectRenderers();
    }
    RecordMaterials();
    _sizeFitter = Get<::SizeFitter>();
}

void InteractableObject::RecordMaterials() {
    const int untinted = Engine::Layers::Index(StringConstant::Layer::DIRECT_INTERACTABLE);
    for (Engine::WorldModel* renderer : Object()->GetAllInChildren<Engine::WorldModel>()) {
        // Renderers on this layer stay out of both lists: they take no tint and are missing from
        // Children.
        if (renderer->Object()->Layer() == untinted) continue;
        AddChild(renderer->Object());

        Engine::Material& material = renderer->Material();
        // Only a material with all four properties has its own emission and outline colours
        // recorded. One that has just the standard colour gets black and white for them, and one
        // with neither is left untinted, though its object is already among the children.
        if (material.Has(OUTLINE_WIDTH) && material.Has(OUTLINE_COLOR) && material.Has(EMISSION_COLOR) &&
            material.Has(BASE_COLOR))
            _materials.emplace_back(&material, material.GetColor(BASE_COLOR), material.GetColor(EMISSION_COLOR),
                                    material.GetColor(OUTLINE_COLOR));
        else if (material.Has(STANDARD_BASE_COLOR))
            _materials.emplace_back(&material, material.GetColor(STANDARD_BASE_COLOR), Color::Black(), Color::White());
    }
}

void InteractableObject::OnPointerUp() {
    Engine::Haptics::Tap();
}

Vec3 InteractableObject::ObjectScale() const {
    // A box answers with its own size, another shape with its bounds in the world. Without a
    // trigger collider the size is zero, which leaves ObjectHeight with the arrow offset alone.
    if (auto* box = dynamic_cast<Engine::BoxCollider*>(_triggerCollider.Get())) return box->Size();
    return _triggerCollider ? _triggerCollider->WorldBounds().size : Vec3(0);
}

void InteractableObject::SetOutline(bool isEnable, Color /*color*/) {
    if (!_outline) return;
    _outline->SetEnabled(isEnable);
    SetIsEnabled(isEnable);
}

void InteractableObject::ResetOutlineComponent() {
    if (_outline) {
        _outline->SetEnabled(false);
        _outline->DestroyComponent();
    }
    // The new outline starts switched off and collects the renderers present now. The focus flag
    // is not touched, so a focused object needs SetOutline again to show it.
    _outline = Object()->Add<Engine::Outline>();
    _outline->SetEnabled(false);
    _outline->CollectRenderers();
}

void InteractableObject::SetBaseColor(Color color) {
    for (const MaterialInfo& info : _materials) Paint(info.Material(), color, color * EMISSION_BASE_INTENSITY);
}

void InteractableObject::InitBaseColor() {
    for (const MaterialInfo& info : _materials) Paint(info.Material(), info.BaseColor(), Color::Black());
}

void InteractableObject::AnimateAppearance(Common::Enums::AnimationOptions options, Action<> callback) {
    _appearance.Play(Object(), options, std::move(callback));
}

void InteractableObject::RayCast() {
    // With an interval of 0.2, a test at time 3.0 blocks further ones until 3.2. An interval of 0
    // tests on every call.
    if (!_useRay || Engine::Time::Now() < _rayNextCheckTime) return;
    _rayNextCheckTime = Engine::Time::Now() + _rayCheckInterval;

    Ray = FPSCamera::Instance()->ViewRay();
    if (auto hit = Engine::Physics::Raycast(Ray, _rayDistance, _rayLayerMask)) {
        // Stored before the event, so that listeners can read it. A miss leaves the previous hit
        // in place, so Hit is current only after OnRayHit.
        Hit = *hit;
        OnRayHit();
    } else {
        OnRayMiss();
    }
}

void InteractableObject::AddChildren(const std::vector<Ref<SceneObject>>& children) {
    _children.insert(_children.end(), children.begin(), children.end());
}

void InteractableObject::RemoveChild(SceneObject* child) {
    // Removes the first match only; an object that was added twice stays in the list once. An
    // unknown child is ignored.
    if (auto found = std::find(_children.begin(), _children.end(), child); found != _children.end())
        _children.erase(found);
}
