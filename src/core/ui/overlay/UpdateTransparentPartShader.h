#pragma once

#include "core/game/BaseBehaviour.h"

class TransparentPartImage;

/// Prepares the focus overlay and keeps it hidden.
class UpdateTransparentPartShader : public BaseBehaviour {
public:
    void Init() override;
    void UpdateColor();
    /// The overlay then neither draws nor catches taps.
    void Hide();

    void Describe(Fields& fields) override;

private:
    Ref<TransparentPartImage> image;
};
