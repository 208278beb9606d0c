#pragma once

#include "engine/ui/UiPart.h"

namespace Engine {

/// Fades an object with all that is below it, and decides whether they meet fingers. At alpha 0 they never do.
class UiGroup : public UiPart {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// Off, fingers pass through.
    bool TakesTouches() const { return _takesTouches; }
    void SetTakesTouches(bool takes) { _takesTouches = takes; }
    /// Off, its controls still stop fingers but do not answer.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Alpha 1 and taking touches, or neither.
    void SetShown(bool shown);

    void Adjust(UiNode& node) const override;
    void Describe(Fields& fields) override;

private:
    float _alpha = 1;
    bool _takesTouches = true;
    bool _interactable = true;
    /// The group is invisible while this object is switched off.
    Ref<SceneObject> _shownWith;
};

} // namespace Engine
