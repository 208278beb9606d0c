#pragma once

#include "tutorial/GuideArrow.h"
#include "tutorial/TutorialBase.h"

namespace Engine {
class Camera;
}

/// Waits for a tap on an object: a given one, a carried food, the desk's first tray or a customer's payment.
class ClickObjectTutorial : public TutorialBase {
public:
    void Init() override;
    void LateUpdateHandler() override;
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void CleanUp() override;
    InteractableObject* FindTarget() const;
    /// The interactable whose collider lies under a screen point; null where the HUD is in the way.
    SceneObject* ObjectAt(Vec2 point) const;
    bool IsTapHeeded() const;

    Ref<InteractableObject> _targetObject;
    LayerMask _layerMask;
    FoodType _foodType = FoodType::None;
    bool _findTrayOnPickupDesk = false;
    bool _payment = false;
    /// The target is the open sign, which answers only while it has the focus.
    bool _isOpenPanel = false;

    Ref<Engine::Camera> _mainCamera;
    GuideArrow _arrow;
    Ref<SceneObject> _touchedObject;
};
