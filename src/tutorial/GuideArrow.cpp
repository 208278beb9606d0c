/*
 * Moves the guide arrow by removing the old target before adding the new one; repeating the same
 * target changes nothing.
 */
#include "tutorial/GuideArrow.h"

#include "player/guide/NavArrowManager.h"
#include "player/interaction/InteractableObject.h"

void GuideArrow::PointAt(InteractableObject* target) {
    if (target == _target) return;
    if (_target) NavArrowManager::Instance()->RemoveTarget(_target->Object());
    _target = target;
    if (target) NavArrowManager::Instance()->AddTarget(target);
}
