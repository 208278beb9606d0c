#pragma once

#include "core/Types.h"

namespace Engine {
class MeshRenderer;
}

/// The light in a station's physical button, which tells whether a tap would start work.
struct StationButton {
    /// Adds its fields to its owner's.
    void Describe(Fields& fields);

    void Show(bool isReady) const { SetColor(isReady ? _activeColor : _inactiveColor); }
    void SetColor(Color color) const;
    bool ShowsReady() const;

    Ref<Engine::MeshRenderer> _buttonRenderer;
    Color _activeColor = Color::Green();
    Color _inactiveColor = Color::Red();
};
