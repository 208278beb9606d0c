#pragma once

#include "core/game/BaseBehaviour.h"

namespace Engine {
class Image;
}

/// A panel with a spinning picture.
class LoadingUI : public BaseBehaviour {
public:
    void Init() override { isUpdate = true; }
    void UpdateHandler() override;
    void Describe(Fields& fields) override;

private:
    Ref<Engine::Image> _loadingImg;
    bool _isRollingImg = false;
    /// Degrees a second, clockwise.
    float _speed = 5;
};
