/*
 * Binds each member of the toast settings to a key of the same name, none of them marked as
 * required.
 */
#include "core/ui/toast/SimpleToastMessageSettings.h"

#include "engine/assets/Fields.h"

void Util::SimpleTM::SimpleToastMessageSettings::Describe(Fields& fields) {
    fields("_bgSprite", _bgSprite);
    fields("_bgColor", _bgColor);
    fields("_posOffset", _posOffset);
    fields("_fontAsset", _fontAsset);
    fields("_fontMaterial", _fontMaterial);
    fields("_sortingOrder", _sortingOrder);
}
