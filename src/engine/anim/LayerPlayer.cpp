/*
 * Runs the state machine of one layer and turns its current state into a pose. A step calls
 * Choose, then Advance, then Sample: the first picks a target, the second enters it or moves time
 * on and calls game code, the third blends clips and fades. Time is counted in passes through the
 * clip, so 1 is the end of the first pass whatever its length. Behaviours and events may switch
 * the animator off midway, so `_state` is tested again after such calls.
 */
#include "engine/anim/LayerPlayer.h"

namespace Engine {
namespace {

constexpr int None = AnimationGraph::None;

void SampleClip(const AnimationGraph::Clip& clip, float passes, Rig::Pose& pose) {
    // For a clip of 2 seconds, 2.25 passes sample it at 0.5 if it loops and at 2, its end, if it
    // does not.
    const float time = clip.length * (clip.loops ? passes - std::floor(passes) : std::min(passes, 1.0f));
    for (const AnimationGraph::Track& track : clip.tracks) pose[track.slot] = track.curve.Evaluate(time);
}

} // namespace

LayerPlayer::LayerPlayer(const AnimationGraph& graph, int index, const std::vector<float>& parameters, Rig::Pose rest)
    : _graph(graph), _layer(graph.layers[index]), _parameters(parameters), _index(index), _shown(std::move(rest)) {
    // One entry for each state, null where it has no behaviour, so a state's index serves both
    // lists.
    for (const AnimationGraph::State& state : _layer.states)
        _behaviours.push_back(state.behaviour ? state.behaviour() : nullptr);
}

void LayerPlayer::Stop() {
    // Clearing `_chosen` too stops an Enter that is under way: if OnExit switches the animator
    // off, no new state is entered.
    _state = _requested = _chosen = None;
}

bool LayerPlayer::Request(int stateHash) {
    const auto found = std::ranges::find(_layer.states, stateHash, &AnimationGraph::State::hash);
    if (found == _layer.states.end()) return false;
    const int state = static_cast<int>(found - _layer.states.begin());
    // Asking for the current state also cancels an earlier request that is still waiting.
    _requested = state == _state ? None : state;
    return true;
}

bool LayerPlayer::Allows(const AnimationGraph::Transition& transition) const {
    // A transition that lists its own target in `from` may enter that state anew.
    if (transition.from.empty() ? transition.to == _state : !std::ranges::count(transition.from, _state)) return false;
    if (transition.waitsForEnd && _passes < 1) return false;
    // Any value but 0 counts as true, and a transition without conditions passes.
    return std::ranges::all_of(transition.conditions, [this](const AnimationGraph::Condition& condition) {
        return (_parameters[condition.parameter] != 0) == condition.wanted;
    });
}

void LayerPlayer::Choose(std::vector<int>& taken) {
    // A request comes before the transitions and leaves their triggers set.
    _chosen = std::exchange(_requested, None);
    if (_state == None) {
        if (_chosen == None) _chosen = _layer.initial;
        _chosenFade = 0;
        return;
    }
    if (_chosen == None) {
        // The first open transition wins, and only its triggers are taken.
        for (const AnimationGraph::Transition& transition : _layer.transitions) {
            if (!Allows(transition)) continue;
            for (const AnimationGraph::Condition& condition : transition.conditions)
                if (_graph.parameters[condition.parameter].isTrigger) taken.push_back(condition.parameter);
            _chosen = transition.to;
            _chosenFade = transition.fade;
            return;
        }
        // This holds for looping clips too: they move on to `next` after one pass.
        if (_passes >= 1) _chosen = _layer.states[_state].next;
    }
    if (_chosen != None) _chosenFade = _layer.states[_chosen].fade;
}

// Any call into the game may switch the animator off, which leaves this layer without a state.
void LayerPlayer::Enter(Animator& animator) {
    if (_state != None && _behaviours[_state]) _behaviours[_state]->OnExit(animator, InfoOf(_state, _passes), _index);
    if (_chosen == None) return;
    _state = std::exchange(_chosen, None);
    _passes = 0;
    _fade = _fadeLeft = _chosenFade;
    // The fade starts from the pose last shown, even if that was itself halfway through a fade, so
    // nothing jumps.
    _fadeFrom = _shown;
    if (_behaviours[_state]) _behaviours[_state]->OnEnter(animator, InfoOf(_state, 0), _index);
}

void LayerPlayer::Advance(Animator& animator, const Rig& rig, float seconds) {
    _isNew = _chosen != None;
    if (_isNew) Enter(animator);
    if (_state == None) return;

    const AnimationGraph::State& state = _layer.states[_state];
    const Mix mix = MixOf(_state);
    const float speed = state.speedParameter == None ? state.speed : _parameters[state.speedParameter];
    const float before = _passes;
    // With 0.5 seconds, speed 2 and a length of 4, this adds 0.25 passes. A state without length
    // counts as finished at once, and a negative speed stands still.
    _passes = mix.Length() > 0 ? _passes + seconds * std::max(speed, 0.0f) / mix.Length() : 1;
    _fadeLeft -= seconds;

    // In a blend only the clip with the larger share fires its events.
    if (mix.first) FireEvents(rig, *mix.Main(), before);
    if (!_isNew && _state != None && _behaviours[_state])
        _behaviours[_state]->OnUpdate(animator, InfoOf(_state, _passes), _index);
}

void LayerPlayer::FireEvents(const Rig& rig, const AnimationGraph::Clip& clip, float from) {
    for (const int event : clip.events) {
        float due = clip.length > 0 ? _graph.events[event].time / clip.length : 0;
        // The first time after `from` that the event comes round: due at 0.25 with `from` at 1.9
        // gives 2.25. It fires at most once in a step, however many passes the step covers.
        if (clip.loops && !_isNew) due += std::floor(from - due) + 1;
        // On entry `from` is 0, so without the test of `_isNew` an event at time 0 would be
        // missed.
        if (_state != None && (_isNew || due > from) && due <= _passes) rig.Fire(event);
    }
}

LayerPlayer::Mix LayerPlayer::MixOf(int state) const {
    const std::vector<AnimationGraph::Variant>& variants = _layer.states[state].variants;
    if (variants.empty()) return {};
    const int blend = _layer.states[state].blend;
    const float value = blend == None ? 0 : _parameters[blend];
    // The variants must be in ascending order of `at`. With variants at 0, 1 and 3, a value of 1.5
    // lies between the last two, and the share of the upper one is 0.25.
    size_t below = 0;
    while (below + 1 < variants.size() && variants[below + 1].at <= value) ++below;
    const size_t above = std::min(below + 1, variants.size() - 1);
    return {&_graph.clips[variants[below].clip], &_graph.clips[variants[above].clip],
            InverseLerp(variants[below].at, variants[above].at, value)};
}

void LayerPlayer::Sample(Rig::Pose& pose) {
    if (_state == None) return;
    const Mix mix = MixOf(_state);
    // The copy is taken before the first clip writes to `pose`, so slots that the second clip
    // lacks keep the values of the layers below.
    if (mix.share > 0) SampleClip(*mix.second, _passes, _second = pose);
    if (mix.first) SampleClip(*mix.first, _passes, pose);
    if (mix.share > 0)
        for (const int slot : _layer.slots) pose[slot] = Lerp(pose[slot], _second[slot], mix.share);
    if (_fadeLeft > 0) {
        // The share of the old pose falls from 1 to 0: with a fade of 0.4 seconds and 0.1 left it
        // is 0.25 before easing. A fade of 0 never gets here, so there is no division by zero.
        const float oldShare = Eased(Ease::InOutSine, _fadeLeft / _fade);
        for (const int slot : _layer.slots) pose[slot] = Lerp(pose[slot], _fadeFrom[slot], oldShare);
    }
    _shown = pose;
}

bool LayerPlayer::IsBusy() const {
    if (_state == None || _requested != None || _isNew || _fadeLeft > 0 || _passes < 1 || _behaviours[_state])
        return true;
    // A finished clip that does not loop holds its last pose, so the layer can rest unless a next
    // state or an open transition is waiting.
    const Mix mix = MixOf(_state);
    const auto isOpen = [this](const AnimationGraph::Transition& transition) { return Allows(transition); };
    return (mix.first && mix.Main()->loops) || _layer.states[_state].next != None ||
           std::ranges::any_of(_layer.transitions, isOpen);
}

StateInfo LayerPlayer::InfoOf(int state, float passes) const {
    const float speed = _layer.states[state].speed;
    // A clip of 3 seconds at speed 2 gives 1.5; a speed of 0 or less gives 0.
    return {_layer.states[state].hash, speed > 0 ? MixOf(state).Length() / speed : 0, passes};
}

StateInfo LayerPlayer::Info() const {
    if (_requested != None) return InfoOf(_requested, 0);
    return _state == None ? InfoOf(_layer.initial, 0) : InfoOf(_state, _passes);
}

} // namespace Engine
