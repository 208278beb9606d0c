/*
 * Carries the game's calls to a GraphPlayer, which holds one animator's parameter values and
 * layers, and steps only the animators that have work. Enabling, a changed parameter or an
 * accepted Play puts an animator on the Awake list; StepAll steps those listed and then drops the
 * idle ones. Within a step the layers choose where to go, advance, and lay their poses over the
 * rest pose in order, and the rig applies the result.
 */
#include "engine/anim/Animator.h"

#include <deque>

#include "engine/anim/LayerPlayer.h"
#include "engine/assets/Fields.h"

namespace Engine {
namespace {

/// The animators that have something to do, in the order in which they got it.
struct Awake : std::vector<Ref<Animator>> {};

} // namespace

/// An animator's own share of its graph: the parameters' values, the layers' states and the objects they move.
class GraphPlayer {
public:
    // The layers keep references to `graph` and `parameters`, so both must outlive them. The rig
    // is built before this body runs, so its rest pose is ready for the layers.
    GraphPlayer(const AnimationGraph& source, SceneObject& root) : graph(source), _rig(source, root) {
        for (const AnimationGraph::Parameter& parameter : graph.parameters) parameters.push_back(parameter.initial);
        for (int i = 0; i < std::ssize(graph.layers); ++i) layers.emplace_back(graph, i, parameters, _rig.RestPose());
    }

    void Step(Animator& animator, float seconds) {
        // Every layer sees the triggers before any is cleared, and they are cleared before the game can set them anew.
        _taken.clear();
        for (LayerPlayer& layer : layers) layer.Choose(_taken);
        // Two layers may take the same trigger; it is then listed twice and cleared twice, which
        // does no harm.
        for (const int trigger : _taken) parameters[trigger] = 0;
        for (LayerPlayer& layer : layers) layer.Advance(animator, _rig, seconds);

        // Starting from rest brings a slot back to its rest value when no layer writes it any
        // more. Where two layers write the same slot, the later one wins.
        _pose = _rig.RestPose();
        for (LayerPlayer& layer : layers) layer.Sample(_pose);
        _rig.Apply(_pose);
    }

    const AnimationGraph& graph;
    std::vector<float> parameters;
    std::deque<LayerPlayer> layers;

private:
    Rig _rig;
    Rig::Pose _pose;
    std::vector<int> _taken;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetFloat(NameHash name, float value) {
    const int index = _player ? _player->graph.FindParameter(name.value) : AnimationGraph::None;
    // Setting the value it already has wakes nothing.
    if (index != AnimationGraph::None && std::exchange(_player->parameters[index], value) != value) Wake();
}

float Animator::GetFloat(NameHash name) const {
    const int index = _player ? _player->graph.FindParameter(name.value) : AnimationGraph::None;
    return index == AnimationGraph::None ? 0 : _player->parameters[index];
}

void Animator::Play(NameHash state) {
    if (!_player) return;
    // The first layer that has the state gets the request; later layers are not asked, even if
    // they have a state of that name.
    for (LayerPlayer& layer : _player->layers)
        if (layer.Request(state.value)) return Wake();
}

StateInfo Animator::CurrentState(int layer) const {
    return _player ? _player->layers.at(layer).Info() : StateInfo();
}

bool Animator::HasClip(std::string_view name) const {
    return _player && std::ranges::count(_player->graph.clips, name, &AnimationGraph::Clip::name);
}

void Animator::Describe(Fields& fields) {
    const auto name = fields.Take("graph");
    // Rig's Bind also calls Describe, in search of operations, so a call that yields no "graph"
    // must leave the player as it is.
    if (!name) return;
    const std::string path = "animators/" + name->AsString();
    if (!Resources::HasData(path)) name->Fail("there is no resource '" + path + "'");
    _player = std::make_unique<GraphPlayer>(*Resources::Load<AnimationGraph>(path), *Object());
}

void Animator::OnDisable() {
    if (!_player) return;
    for (LayerPlayer& layer : _player->layers) layer.Stop();
}

void Animator::Wake() {
    // The flag keeps an animator from being listed, and so stepped, twice. It is tested last, so
    // one that is not running stays unmarked and can be listed later.
    if (_player && IsRunning() && !std::exchange(_isAwake, true)) Static<Awake>().emplace_back(this);
}

void Animator::StepAll(float seconds) {
    Awake& awake = Static<Awake>();
    // By index: a behaviour may wake more animators.
    for (size_t i = 0; i < awake.size(); ++i)
        if (Animator* animator = awake[i]; animator && animator->IsRunning())
            animator->_player->Step(*animator, seconds);

    // Clearing the flag along with the entry is what lets a later Wake list the animator again.
    std::erase_if(awake, [](Animator* animator) {
        if (!animator) return true;
        animator->_isAwake =
            animator->IsRunning() && std::ranges::any_of(animator->_player->layers, &LayerPlayer::IsBusy);
        return !animator->_isAwake;
    });
}

} // namespace Engine
