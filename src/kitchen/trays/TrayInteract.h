#pragma once

#include "player/interaction/TriggerInteract.h"

class Tray;

/// Turns a tap on a tray into placing the selected food there.
class TrayInteract : public TriggerInteract {
protected:
    void OnCreate() override;
    void OnClick() override;

private:
    Ref<Tray> _tray;
};
