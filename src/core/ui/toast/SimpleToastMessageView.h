#pragma once

#include <optional>

#include "core/Types.h"

namespace Engine {
class UiRect;
}

namespace Util::SimpleTM {

class SimpleToastMessageItemView;
struct SimpleToastMessageSettings;

/// One message line: a canvas with a box at some place on it.
class SimpleToastMessageView : public Component {
public:
    void Init(const SimpleToastMessageSettings& settings);
    void SetSortingOrder(int order);
    SimpleToastMessageItemView& ItemView() const { return *_itemView; }

    void Describe(Fields& fields) override;

private:
    Ref<Engine::UiRect> _rtfAlign;
    Ref<SimpleToastMessageItemView> _itemView;
    std::optional<Vec2> _orgAlignPos;
};

} // namespace Util::SimpleTM
