/*
 * Puts the image on a screen-space canvas with the highest sorting order: OnStart sets up the
 * canvas found through its object's parents, moves the image under it, and refits the image last
 * because UpdateCanvas reads the canvas's size.
 */
#include "core/ui/overlay/AlwaysOnTopCanvas.h"

#include "core/ui/overlay/TransparentPartImage.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr int HIGHEST_SORTING_ORDER = 32767;

} // namespace

void AlwaysOnTopCanvas::OnStart() {
    if (!image) image = Get<TransparentPartImage>();
    auto* overlayCanvas = Object()->GetInParents<Engine::Canvas>();
    if (!overlayCanvas) return;
    overlayCanvas->SetSpace(Engine::CanvasSpace::Screen);
    overlayCanvas->SetSortingOrder(HIGHEST_SORTING_ORDER);
    if (!image) return;
    if (image->Object() != overlayCanvas->Object()) image->Object()->SetParent(overlayCanvas->Object(), false);
    image->UpdateCanvas();
}

void AlwaysOnTopCanvas::Describe(Fields& fields) {
    fields("image", image);
}
