/*
 * Colours the button's material and reads the ready state back from that colour, so no separate
 * flag has to be kept in step.
 */
#include "kitchen/station/StationButton.h"

#include "core/common/Helper.h"
#include "core/common/StringConstant.h"
#include "engine/assets/Fields.h"
#include "engine/render/WorldModel.h"

using StringConstant::ShaderFields::BASE_COLOR;

void StationButton::Describe(Fields& fields) {
    fields("_buttonRenderer", _buttonRenderer);
    fields("_activeColor", _activeColor);
    fields("_inactiveColor", _inactiveColor);
}

void StationButton::SetColor(Color color) const {
    if (!_buttonRenderer) return;
    Engine::Material& material = _buttonRenderer->Material();
    if (Common::Helper::ShaderUtility::ShaderHasProperty(&material, BASE_COLOR)) material.SetColor(BASE_COLOR, color);
}

bool StationButton::ShowsReady() const {
    // An exact comparison, so the active and inactive colours must differ for the answer to mean
    // anything.
    return _buttonRenderer && _buttonRenderer->Material().GetColor(BASE_COLOR) == _activeColor;
}
