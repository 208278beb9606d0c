#pragma once

#include "core/Types.h"
#include "engine/ui/Image.h"

namespace Engine {
class Camera;
class Canvas;
class UiRect;
} // namespace Engine

/// Dims the screen except for one clear area. Like every image it has a material of its own.
class TransparentPartImage : public Engine::Image {
public:
    /// Its middle in fractions of the screen, then its width and height in fractions of the image's height.
    Vec4 transparentArea{0.5f, 0.5f, 0.2f, 0.2f};
    /// 0 for a circle, anything else for a rectangle.
    float shape = 0;

    Engine::Canvas* Canvas() const { return _canvas; }
    void SetCanvas(Engine::Canvas* canvas);
    Engine::UiRect* CanvasRectTransform() const { return _canvasRectTransform; }
    void SetCanvasRectTransform(Engine::UiRect* rect);
    Engine::Camera* EventCamera() const { return _eventCamera; }
    void SetEventCamera(Engine::Camera* camera);

    /// Covers the canvas with a square, and reads the clear area back from the material.
    void UpdateCanvas();
    Vec2 GetViewportRatio();
    /// Hands the image's colour to the material.
    void UpdateColor();

    void Paint(Engine::UiBrush& brush, const Engine::UiNode& node) const override;

private:
    void OnCreate() override { UpdateCanvas(); }

    Ref<Engine::Canvas> _canvas;
    Ref<Engine::UiRect> _canvasRectTransform;
    Ref<Engine::Camera> _eventCamera;
    Vec2 _referenceResolution{1};
    Vec2 _viewportRatio{1};
    float _targetAspectRatio = 1;
};
