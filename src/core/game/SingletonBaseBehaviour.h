#pragma once

#include "core/game/BaseBehaviour.h"
#include "core/game/Singleton.h"

/// A `BaseBehaviour` that the scene holds one of.
template <class T>
class SingletonBaseBehaviour : public Singleton<T, BaseBehaviour> {
public:
    void Init() override {}
};
