/*
 * Takes a label and a key from data and, at start, passes them to LocaleHelper, which does nothing
 * for a null label or an empty key.
 */
#include "core/data/LocaleInfo.h"

#include "core/data/LocaleHelper.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Label.h"

namespace Localize {

void LocaleInfo::Describe(Fields& fields) {
    fields("_label", _label);
    fields("_localeKey", _localeKey);
}

void LocaleInfo::OnStart() {
    LocaleHelper::Localize(_label ? _label.Get() : Get<Engine::Label>(), _localeKey);
}

} // namespace Localize
