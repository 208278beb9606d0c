/*
 * Readies the image in a fixed order, canvas first, then colour, then hiding; UpdateColor and Hide
 * do nothing while there is no image, so they may also be called before Init has found one.
 */
#include "core/ui/overlay/UpdateTransparentPartShader.h"

#include "core/ui/overlay/TransparentPartImage.h"
#include "engine/assets/Fields.h"

void UpdateTransparentPartShader::Init() {
    if (!image) image = Get<TransparentPartImage>();
    if (!image) return;
    if (!image->Canvas()) image->UpdateCanvas();
    if (!image->Material()) return;
    UpdateColor();
    Hide();
}

void UpdateTransparentPartShader::UpdateColor() {
    if (image) image->UpdateColor();
}

void UpdateTransparentPartShader::Hide() {
    if (image) image->SetEnabled(false);
}

void UpdateTransparentPartShader::Describe(Fields& fields) {
    BaseBehaviour::Describe(fields);
    fields("image", image);
}
