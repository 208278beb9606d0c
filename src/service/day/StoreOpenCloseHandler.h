#pragma once

#include "player/interaction/InteractableObject.h"

namespace Engine {
class WorldModel;
struct Mesh;
} // namespace Engine

/// The sign that opens and closes the store. The store keeps and saves the state; the sign only shows it.
class StoreOpenCloseHandler : public InteractableObject {
public:
    Event<> OnOpen, OnClose;

    void Describe(Fields& fields) override;

    /// Does nothing after closing time.
    void ToggleShopStatus();
    void OnCloseTime();
    bool IsOpen() const { return _isOpen; }

    void OnPointerUp() override { ToggleShopStatus(); }
    void Interact() override { ToggleShopStatus(); }
    void Enable() override;
    void Disable() override;

private:
    void OpenShop();
    void CloseShop();
    void DisplayTapMessage() const;
    void OpenPanel(bool isOpen);
    void RotatePanel(bool isOpening);
    Routine Rotate(bool isOpening);

    float _duration = 0.1f;
    Ref<Engine::WorldModel> _panelFilter;
    const Engine::Mesh* _openMesh = nullptr;
    const Engine::Mesh* _closeMesh = nullptr;
    Ref<SceneObject> _openObject, _closeObject;
    bool _isOpen = false;
    float _defaultDegree = 0;
    RoutineHandle _flip;
};
