#pragma once

#include <span>

#include "core/Types.h"

namespace Engine {
class Animator;
}

/// The few things that furniture asks of an animator, by name hash. Without an animator nothing happens.
class AnimationController : public Component {
public:
    void Describe(Fields& fields) override;

    void SetBool(int hash, bool value);
    void SetTrigger(int hash);
    /// Only if the graph has a clip of that name.
    void PlayAnimation(const std::string& name);
    void PlayAnimation(int hash);
    /// Plays the states one after another, each for its length.
    void PlaySequentialAnimations(std::span<const int> hashes);

private:
    Routine PlayInTurn(std::vector<int> hashes);

    Ref<Engine::Animator> _animator;
};
