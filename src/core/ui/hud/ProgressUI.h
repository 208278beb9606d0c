#pragma once

#include "core/Types.h"

namespace Engine {
class Image;
}

/// Shows how far something has come on a filled image.
class ProgressUI : public Component {
public:
    /// From 0 to 1.
    void SetAmount(float amount);

    void Describe(Fields& fields) override;

private:
    Ref<Engine::Image> _progressImage;
};
