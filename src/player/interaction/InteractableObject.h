#pragma once

#include "core/game/BaseBehaviour.h"
#include "engine/physics/Physics.h"
#include "player/interaction/Appearance.h"
#include "player/interaction/IInteractable.h"
#include "player/interaction/MaterialInfo.h"

namespace Engine {
class Outline;
} // namespace Engine
class SizeFitter;

/// Base of every world object that the player looks at and uses: its registry id, focus outline and tint, and a
/// camera ray of its own for the time it is carried.
class InteractableObject : public BaseBehaviour, public IInteractable {
public:
    /// Between these two, the tap receivers on the object answer.
    Event<> OnRegisterTrigger;
    Event<> OnRemoveTrigger;

    /// The own ray's last test and its last hit.
    Engine::Ray Ray;
    Engine::RayHit Hit;
    Event<> OnRayHit;
    Event<> OnRayMiss;

    void Describe(Fields& fields) override;
    void Init() override;
    void UpdateHandler() override { RayCast(); }

    bool IsEnabled() const override { return _isEnabled; }
    void SetIsEnabled(bool isEnabled) override { _isEnabled = isEnabled; }
    void OnPointerDown() override {}
    void OnPointerUp() override;

    /// Has no effect: whatever hangs under the hands is drawn in front of the world, on any layer.
    virtual void SetLayers(int /*layer*/) {}
    /// The object itself, not its children.
    virtual void SetLayer(int layer) { Object()->SetLayer(layer); }
    /// Back to its pool.
    virtual void Release() {}

    /// In the store's registry; -1 while not registered.
    int Id() const { return _id; }
    void SetId(int id) { _id = std::max(id, -1); }

    SceneObject* Transform() const { return Object(); }
    ::SizeFitter* SizeFitter() const { return _sizeFitter; }
    Engine::Collider* TriggerCollider() const { return _triggerCollider; }
    /// The physical collider.
    Engine::Collider* Collider() const { return _collider; }
    /// The size of the trigger collider.
    Vec3 ObjectScale() const;
    float ObjectHeight() const { return ObjectScale().y + _arrowHeightOffset; }

    /// Also gives or takes the focus flag. The outline keeps its own colour; without one, nothing happens.
    void SetOutline(bool isEnable, Color color = Color::Green());
    void ResetOutlineComponent();
    void SetBaseColor(Color color);
    void InitBaseColor();
    void AnimateAppearance(Common::Enums::AnimationOptions options, Action<> callback = {});

    void RayCast();
    bool UseRay() const { return _useRay; }
    void SetUseRay(bool useRay) { _useRay = useRay; }
    float RayDistance() const { return _rayDistance; }
    float RayCheckInterval() const { return _rayCheckInterval; }
    LayerMask RayLayerMask() const { return _rayLayerMask; }
    LayerMask IgnoreRayLayerMask() const { return _ignoreRayLayerMask; }

    void RegisterTrigger() { OnRegisterTrigger(); }
    void RemoveTrigger() { OnRemoveTrigger(); }

    /// The objects of the recorded renderers.
    const std::vector<Ref<SceneObject>>& Children() const { return _children; }
    void AddChild(SceneObject* child) { _children.emplace_back(child); }
    void AddChildren(const std::vector<Ref<SceneObject>>& children);
    void RemoveChild(SceneObject* child);
    void ClearChildren() { _children.clear(); }

private:
    void RecordMaterials();

    int _id = -1;
    bool _isEnabled = false;

    bool _useRay = false;
    float _rayDistance = 5;
    float _rayCheckInterval = 0;
    float _rayNextCheckTime = 0;
    LayerMask _rayLayerMask;
    LayerMask _ignoreRayLayerMask;

    Ref<::SizeFitter> _sizeFitter;
    float _arrowHeightOffset = 0;
    Ref<Engine::Collider> _triggerCollider;
    Ref<Engine::Collider> _collider;

    Ref<Engine::Outline> _outline;
    std::vector<MaterialInfo> _materials;
    std::vector<Ref<SceneObject>> _children;
    Appearance _appearance;
};
