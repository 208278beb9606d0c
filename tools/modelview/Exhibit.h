#pragma once

#include <string>

#include "engine/math/Shapes.h"
#include "engine/scene/SceneObject.h"

/// A model, or just the looks of a template or scene, standing in the scene until the exhibit goes. No behaviour
/// is made, so anything can be shown by itself.
class Exhibit {
public:
    explicit Exhibit(const std::string& name);
    ~Exhibit() { _root->SetActive(false); }
    Exhibit(const Exhibit&) = delete;
    Exhibit& operator=(const Exhibit&) = delete;

    Engine::Bounds Bounds() const;
    int TriangleCount() const;

private:
    Engine::SceneObject* _root;
};
