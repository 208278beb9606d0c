/*
 * Turns the picture by speed times elapsed time, so frame rate does not matter: at speed 5, 0.02 s
 * turns it 0.1 degrees.
 */
#include "core/ui/hud/LoadingUI.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

void LoadingUI::UpdateHandler() {
    if (_isRollingImg && _loadingImg)
        _loadingImg->Object()->Rotate(Engine::Axis::Back * _speed * Engine::Time::Delta());
}

void LoadingUI::Describe(Fields& fields) {
    BaseBehaviour::Describe(fields);
    fields("_loadingImg", _loadingImg);
    fields("_isRollingImg", _isRollingImg);
    fields("_speed", _speed);
}
