/*
 * Passes the amount on only when the image is a filled one; otherwise the call changes nothing.
 */
#include "core/ui/hud/ProgressUI.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"

void ProgressUI::SetAmount(float amount) {
    if (_progressImage && _progressImage->IsFilled()) _progressImage->SetFillAmount(amount);
}

void ProgressUI::Describe(Fields& fields) {
    fields("_progressImage", _progressImage);
}
