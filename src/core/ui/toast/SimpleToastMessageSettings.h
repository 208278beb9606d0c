#pragma once

#include "core/Types.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"

namespace Util::SimpleTM {

/// The look of the sliding toast, and the sorting order of all three lines.
struct SimpleToastMessageSettings {
    /// With none, the template's background stays.
    Engine::Sprite _bgSprite;
    Color _bgColor{0, 0, 0, 0.5f};
    Vec2 _posOffset;
    Engine::Font _fontAsset;
    Engine::TextOutline _fontMaterial;
    int _sortingOrder = 20;

    void Describe(Fields& fields);
};

} // namespace Util::SimpleTM
