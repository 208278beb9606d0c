/*
 * Paints a dimming with one clear hole in it. UpdateCanvas, run on creation and again by other
 * components, finds the canvas, sizes the image to it and copies the hole's place and shape from
 * the material. Paint draws from those copies but takes the dimming colour straight from the
 * material, so a new image colour shows only after UpdateColor.
 */
#include "core/ui/overlay/TransparentPartImage.h"

#include "core/common/Helper.h"
#include "engine/app/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBrush.h"
#include "engine/ui/UiRect.h"

namespace {

constexpr std::string_view AREA_PROPERTY = "_TransparentArea";
constexpr std::string_view SHAPE_PROPERTY = "_Shape";
constexpr std::string_view COLOR_PROPERTY = "_ImageColor";

} // namespace

void TransparentPartImage::SetCanvas(Engine::Canvas* canvas) {
    _canvas = canvas;
}

void TransparentPartImage::SetCanvasRectTransform(Engine::UiRect* rect) {
    _canvasRectTransform = rect;
}

void TransparentPartImage::SetEventCamera(Engine::Camera* camera) {
    _eventCamera = camera;
}

void TransparentPartImage::UpdateCanvas() {
    // A canvas already set is kept, while the rect and the camera are looked up anew and replace
    // whatever their setters stored.
    if (!_canvas) _canvas = Object()->GetInParents<Engine::Canvas>();
    _canvasRectTransform = _canvas ? _canvas->Get<Engine::UiRect>() : nullptr;
    _eventCamera = _canvas ? Engine::Camera::Main() : nullptr;
    if (_canvas) {
        _referenceResolution = _canvas->ReferenceSize();
        _viewportRatio = GetViewportRatio();
        const Vec2 size = _canvas->Size();
        if (auto* rect = Get<Engine::UiRect>()) rect->SetSize(Vec2(std::max(size.x, size.y)));
        Object()->SetLocalScale(Vec3(1));
    }

    using Common::Helper::ShaderUtility::ShaderHasProperty;
    if (ShaderHasProperty(Material(), AREA_PROPERTY)) transparentArea = Material()->GetVector(AREA_PROPERTY);
    if (ShaderHasProperty(Material(), SHAPE_PROPERTY)) shape = Material()->GetFloat(SHAPE_PROPERTY);
}

Vec2 TransparentPartImage::GetViewportRatio() {
    _targetAspectRatio = _referenceResolution.x / _referenceResolution.y;
    const float screenAspect = Engine::Screen::Size().x / Engine::Screen::Size().y;
    const float ratio = _targetAspectRatio / screenAspect;
    // With a reference of 1920 by 1080 (1.78), a screen of 2400 by 1080 (2.22) gives (1, 0.8), and
    // one of 1440 by 1080 (1.33) gives (1.33, 1).
    return screenAspect > _targetAspectRatio ? Vec2(1, ratio) : Vec2(ratio, 1);
}

void TransparentPartImage::UpdateColor() {
    if (Material()) Material()->SetColor(COLOR_PROPERTY, Color());
}

void TransparentPartImage::Paint(Engine::UiBrush& brush, const Engine::UiNode& node) const {
    if (!Material()) return Image::Paint(brush, node);
    // The dimming is the border, wide enough to leave the screen, of a clear panel.
    const Vec2 middle = node.frame.Undo(Vec2(transparentArea) * Engine::Screen::Size());
    // At a height of 100, an area of 0.2 by 0.2 is 20 by 20; with a border of 200 on each side the
    // panel is 420 by 420, and a circle gets a radius of 420.
    const Vec2 clear = Vec2(transparentArea.z, transparentArea.w) * node.size.y;
    const float border = 2 * node.size.y;
    const Vec2 size = clear + 2 * border;
    brush.Panel({middle - size * 0.5f, size}, {.color = ::Color::Clear(),
                                               .radius = shape == 0 ? size.x : 0,
                                               .border = border,
                                               .borderColor = Material()->GetColor(COLOR_PROPERTY)});
}
