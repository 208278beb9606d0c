#pragma once

#include "core/Types.h"

/// A behaviour whose per-frame work comes from `GameManager`'s events, and only if it asks for it.
class BaseBehaviour : public Component {
public:
    /// Runs once, when the object is created.
    virtual void Init() = 0;
    virtual void UpdateHandler() {}
    virtual void FixedUpdateHandler() {}
    virtual void LateUpdateHandler() {}

    void Describe(Fields& fields) override;

    // Read when the behaviour is enabled and disabled: set them in `Init` or in data, not later.
    bool isUpdate = false;
    bool isFixedUpdate = false;
    bool isLateUpdate = false;

protected:
    // An override calls these.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
