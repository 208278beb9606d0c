#pragma once

#include <string>

#include "core/Types.h"
#include "engine/tween/Curve.h"

namespace Engine {
class Image;
class Label;
class UiGroup;
class UiRect;
} // namespace Engine

namespace Util::SimpleTM {

struct SimpleToastMessageSettings;

/// The box that holds a message.
class SimpleToastMessageItemView : public Component {
public:
    void Init(const SimpleToastMessageSettings& settings);

    /// Slides in, holds and slides out, in place of what it was doing.
    void Show(const std::string& message, Action<> onComplete);
    // These two act at once.
    void Display(const std::string& message);
    void Hide();

    void Describe(Fields& fields) override;

private:
    /// A height above the line's anchor, in canvas units, and the box's alpha there.
    struct Stop {
        float y, alpha;
    };
    static constexpr Stop START{0, 0}, REST{50, 1}, GONE{120, 0};

    Routine ShowRoutine(Action<> onComplete);
    Routine Slide(Stop from, Stop to);
    void MoveTo(Stop stop);

    Ref<Engine::Image> _imageBg;
    Ref<Engine::Label> _message;
    Ref<Engine::UiGroup> _canvasGroup;
    Engine::Curve _curve;
    Ref<Engine::UiRect> _rtfSelf;
    RoutineHandle _coShow;
};

} // namespace Util::SimpleTM
