#pragma once

#include <string>

#include "core/Types.h"

namespace Util::SimpleTM {

/// The three lines on which the game shows short texts. Empty messages are ignored.
class SimpleToastMessage {
public:
    /// Loads the settings and the views once; every other operation sees to it too.
    static void Init();

    /// Slides in, stays two seconds and slides out. A new one cuts the old one off, callback and all.
    static void Show(const std::string& message, Action<> onComplete = nullptr);

    /// The hint line, which stays until it is hidden.
    static void Display(const std::string& message);
    static void Hide();

    /// A second such line, for what is in the hands.
    static void DisplayItemView(const std::string& message);
    static void HideItemView();
};

} // namespace Util::SimpleTM
