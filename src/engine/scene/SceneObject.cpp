/*
 * Maintains the object tree, the active state that follows from it, and the ownership of
 * components. `_active` caches an object's own switch combined with those of its parents, so a
 * change to the switch or the parent goes through RefreshActive. Siblings hides whether an object
 * sits in a parent's list or among the scene's roots.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneState.h"

namespace Engine {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    // One at a time, so that a destructor which looks at the object finds only living components.
    while (!_components.empty()) {
        auto last = std::move(_components.back());
        // The component is already out of the list when `last` goes out of scope and destroys it.
        _components.pop_back();
    }
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    if (std::exchange(_layer, layer) == layer) return;
    // Only this object's components are told, as children keep their own layers.
    for (auto& component : _components) component->OnPlaceChanged();
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_switchedOn, active) == active) return;
    RefreshActive();
}

// Every flag changes before any hook runs, so a hook sees its whole family in the new state.
void SceneObject::RefreshActive() {
    // Hooks may add components or children while they run, so the loop below works from a separate
    // list.
    std::vector<Component*> affected;
    MarkActive(!_parent || _parent->_active, affected);
    for (Component* component : affected) component->Settle();
}

void SceneObject::MarkActive(bool parentActive, std::vector<Component*>& affected) {
    bool active = parentActive && _switchedOn;
    // Flags further down depend on this one alone, so the walk can end where nothing changes. A
    // child that is itself switched off stays inactive whatever its parent does.
    if (std::exchange(_active, active) == active) return;
    for (auto& component : _components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (SceneObject* child : _children) child->MarkActive(active, affected);
}

void SceneObject::Destroy() {
    SceneState::Current().DestroyLater(*this);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : SceneState::Current().Roots();
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    // IsUnder also holds for the object itself, so neither it nor anything below it can become its
    // parent, which would close a loop. Such a call is ignored.
    if (parent == _parent || (parent && parent->IsUnder(this))) return;
    // This has to be a copy taken before the links change, since World returns a reference to the
    // cache that the next refresh overwrites.
    WorldPose world = World();
    // Siblings reads `_parent`, so the old list must be cleaned before the assignment and the new
    // one extended after it.
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    MarkMoved();

    if (keepWorldPose) {
        SetPose(world.matrix[3], world.rotation);
        // An object of world scale 2 put under a parent of scale 4 gets the local scale 0.5.
        Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
        // Under a parent that has shrunk to nothing no local scale keeps the size.
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(world.scale / inherited);
    }
    TellPlaceChanged();
    // Comes last, so that the enabling and disabling hooks see the finished place and pose.
    RefreshActive();
}

int SceneObject::IndexInParent() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetIndexInParent(int index) {
    auto& siblings = Siblings();
    // The index counts the list without this object: in A, B, C, moving A to 1 gives B, A, C.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void SceneObject::TellPlaceChanged() {
    for (auto& component : _components) component->OnPlaceChanged();
    for (SceneObject* child : _children) child->TellPlaceChanged();
}

SceneObject* SceneObject::Find(std::string_view path) {
    SceneObject* at = this;
    for (std::string_view step : Split(path, '/')) {
        if (step == "..") {
            // Above a root this is null, which ends the search without a result.
            at = at->_parent;
        } else if (step != "." && !step.empty()) {
            auto child = std::ranges::find(at->_children, step, &SceneObject::_name);
            at = child == at->_children.end() ? nullptr : *child;
        }
        if (!at) break;
    }
    return at;
}

bool SceneObject::IsUnder(const SceneObject* ancestor) const {
    return this == ancestor || (_parent && _parent->IsUnder(ancestor));
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    return _components.emplace_back(std::move(component)).get();
}

Component* SceneObject::Add(std::unique_ptr<Component> component) {
    Component* added = Attach(std::move(component));
    added->Settle();
    return added;
}

} // namespace Engine
