/*
 * Keeps a marker for each slot of the plate and ties the markers to the grill's events. A marker's
 * index in the list is its slot number, on which showing, posing and tapping all depend. Markers
 * stand free in the world while the grill is in place, and are hidden and hung under the plate
 * when it moves. The timer's start and end also play their sounds from here.
 */
#include "kitchen/grill/GrillContainer.h"

#include "core/common/StringConstant.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/assets/Fields.h"
#include "kitchen/grill/Grill.h"
#include "kitchen/grill/PattyPlacementHandler.h"

void GrillContainer::Describe(Fields& fields) {
    CookerContainer::Describe(fields);
    fields.Required("_timer", _timer);
}

void GrillContainer::OnEnable() {
    CookerContainer::OnEnable();
    InitVFX();
    _timer->OnStartTimer.Add(this, &GrillContainer::PlayCookingSound);
    _timer->OnAfterTimer.Add(this, &GrillContainer::PlayDoneSound);

    Grill* grill = _timer->Grill();
    grill->OnLeave.Add(this, &GrillContainer::DisableOutlines);
    grill->OnMove.Add(this, &GrillContainer::SetParentForOutlines);
    grill->OnMove.Add(this, &GrillContainer::DisableOutlines);
    grill->OnPlace.Add(this, &GrillContainer::ClearParentForOutlines);
}

void GrillContainer::OnDisable() {
    CookerContainer::OnDisable();
    Grill* grill = _timer->Grill();
    // RemoveAll drops both OnMove handlers in one call.
    for (Event<>* event :
         {&_timer->OnStartTimer, &_timer->OnAfterTimer, &grill->OnLeave, &grill->OnMove, &grill->OnPlace}) {
        event->RemoveAll(this);
    }
}

void GrillContainer::InitVFX() {
    // This runs at every enable but borrows only what is missing: with a capacity of 4 and 4
    // markers held, it borrows none. If the pool runs out, the last slots go without a marker.
    while (std::ssize(_outlines) < ContainerCapacity()) {
        auto* marker =
            ObjectPoolManager::Instance()->Get<PattyPlacementHandler>(StringConstant::ObjectPoolKeys::PattyVFX);
        if (!marker) break;
        marker->Object()->SetActive(false);
        // The plate is handed over because a free-standing marker is not its child and could not
        // find it by searching its parents.
        marker->SetContainer(this);
        _outlines.emplace_back(marker);
    }
    ClearParentForOutlines();
}

void GrillContainer::EnableOutlines() {
    for (int slot = 0; slot < std::ssize(_outlines); ++slot)
        if (!GetIngredientWithIndex(slot)) _outlines[slot]->Object()->SetActive(true);
}

void GrillContainer::DisableOutlines() {
    for (PattyPlacementHandler* marker : _outlines) marker->Object()->SetActive(false);
}

void GrillContainer::SetParentForOutlines() {
    for (PattyPlacementHandler* marker : _outlines)
        if (marker->Object()->Parent() != Object()) marker->Object()->SetParent(Object());
}

// The poses are worked out anew because a grill that is loaded into its area is placed without having been carried.
void GrillContainer::ClearParentForOutlines() {
    for (int slot = 0; slot < std::ssize(_outlines); ++slot) {
        SceneObject* marker = _outlines[slot]->Object();
        marker->SetParent(nullptr);
        // The slot's pose is local to the plate, so the plate's own is applied on top. A plate
        // turned 90 degrees and a slot turned 10 about the same axis give a marker at 100.
        marker->SetPose(Object()->PointToWorld(GetLocalPositionWithIndex(slot)),
                        Object()->Rotation() * Engine::FromEuler(GetLocalRotationWithIndex(slot)));
    }
}
