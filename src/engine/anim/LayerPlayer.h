#pragma once

#include "engine/anim/Rig.h"

namespace Engine {

/// One layer of a graph at play: its state, its time and the fade into that state.
class LayerPlayer {
public:
    LayerPlayer(const AnimationGraph& graph, int index, const std::vector<float>& parameters, Rig::Pose rest);

    /// Leaves its state without a word; the next step enters the initial one.
    void Stop();
    /// False if the layer has no such state.
    bool Request(int stateHash);

    /// Settles where this step goes, and adds the triggers that it takes to `taken`.
    void Choose(std::vector<int>& taken);
    /// Goes there, or on with the current state, and runs the game's code for it.
    void Advance(Animator& animator, const Rig& rig, float seconds);
    /// Lays its clip over the pose of the layers below.
    void Sample(Rig::Pose& pose);

    /// False once only a changed parameter or a request could give it something to do.
    bool IsBusy() const;
    StateInfo Info() const;

private:
    struct Mix {
        const AnimationGraph::Clip* first = nullptr;
        const AnimationGraph::Clip* second = nullptr;
        float share = 0; ///< Of the second.

        const AnimationGraph::Clip* Main() const { return share > 0.5f ? second : first; }
        float Length() const { return first ? Lerp(first->length, second->length, share) : 0; }
    };

    Mix MixOf(int state) const;
    StateInfo InfoOf(int state, float passes) const;
    bool Allows(const AnimationGraph::Transition& transition) const;
    void Enter(Animator& animator);
    void FireEvents(const Rig& rig, const AnimationGraph::Clip& clip, float from);

    const AnimationGraph& _graph;
    const AnimationGraph::Layer& _layer;
    const std::vector<float>& _parameters;
    int _index;
    std::vector<std::unique_ptr<StateBehaviour>> _behaviours;

    int _state = AnimationGraph::None;
    int _requested = AnimationGraph::None;
    int _chosen = AnimationGraph::None;
    float _chosenFade = 0;
    /// Times through the clip.
    float _passes = 0;
    bool _isNew = false;

    float _fade = 0;
    float _fadeLeft = 0;
    Rig::Pose _fadeFrom;
    Rig::Pose _shown;
    Rig::Pose _second;
};

} // namespace Engine
