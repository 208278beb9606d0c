#pragma once

#include "core/Types.h"

namespace Engine {
class WorldModel;
}

/// The light in a station's physical button, which tells whether a tap would start work.
struct StationButton {
    /// Adds its fields to its owner's.
    void Describe(Fields& fields);

    void Show(bool isReady) const { SetColor(isReady ? _activeColor : _inactiveColor); }
    void SetColor(Color color) const;
    bool ShowsReady() const;

    Ref<Engine::WorldModel> _buttonRenderer;
    Color _activeColor = Color::Green();
    Color _inactiveColor = Color::Red();
};
