#pragma once

#include "core/Types.h"

class AnimationController;
class Furniture;

/// Opens a lid or a door while its furniture has the focus.
class OpenCloseFurniture : public Component {
public:
    void AnimateOpen();
    void AnimateClose();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<AnimationController> _animationController;
    Ref<Furniture> _furnitrue;
};
