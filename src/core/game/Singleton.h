#pragma once

#include "core/Types.h"
#include "engine/base/Static.h"
#include "engine/scene/Scene.h"

/// Base of a component that the scene holds one of.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    /// Null while the scene has no active T; nothing is ever created.
    static T* Instance() {
        Ref<T>& cached = Engine::Static<Cache>().instance;
        if (!cached) cached = Engine::Scene::FindFirst<T>();
        return cached;
    }

private:
    struct Cache {
        Ref<T> instance;
    };
};
