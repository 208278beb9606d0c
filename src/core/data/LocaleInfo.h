#pragma once

#include <string>

#include "core/Types.h"

namespace Engine {
class Label;
}

namespace Localize {

/// Gives a label, by default the one on its own object, the text of a key in the Locale table.
class LocaleInfo : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    Ref<Engine::Label> _label;
    std::string _localeKey;
};

} // namespace Localize
