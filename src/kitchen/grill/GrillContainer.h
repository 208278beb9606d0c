#pragma once

#include "kitchen/grill/GrillTimer.h"
#include "kitchen/station/CookerContainer.h"

class PattyPlacementHandler;

/// One plate of the grill, with a marker for each of its places.
///
/// The markers hang under the plate only while the grill is carried, so that they take no part in its outline.
class GrillContainer : public CookerContainer {
public:
    GrillContainer() : CookerContainer(SoundId::Grill_Cooking) {}

    void Describe(Fields& fields) override;

    GrillTimer* Timer() const override { return _timer; }
    /// In slot order.
    const std::vector<Ref<PattyPlacementHandler>>& Outlines() const { return _outlines; }

    /// Borrows the markers that it lacks.
    void InitVFX();
    /// Shows the markers of the free places.
    void EnableOutlines();
    void DisableOutlines();
    void SetParentForOutlines();
    void ClearParentForOutlines();

    void PlayCookingSound() { PlayFx(false); }
    void PlayDoneSound() { PlayFx(true); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GrillTimer> _timer;
    std::vector<Ref<PattyPlacementHandler>> _outlines;
};
