#pragma once

#include "core/Types.h"

class TransparentPartImage;

/// Lifts the focus overlay's canvas above every other.
class AlwaysOnTopCanvas : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Ref<TransparentPartImage> image;
};
