#pragma once

#include "objects/furniture/EnterableInteract.h"

class PotatoWarmer;

/// Docking at the fries warmer, where the package button packs one portion a tap.
class PotatoWarmerInteract : public EnterableInteract {
public:
    void Enable() override;
    void Disable() override;
    void Leave() override;
    void Reach();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<PotatoWarmer> _potatoWarmer;
};
