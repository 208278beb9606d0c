/*
 * Builds an animation graph from a parsed value. Read takes the parameters first, then the clips,
 * then the layers, because later parts refer to earlier ones by name and the names are resolved to
 * indices at once. Clips share one list of channels and one of events, and a layer ends up with
 * the slots that its clips drive. An unknown name is reported through Fail on the value where it
 * stands.
 */
#include "engine/anim/AnimationGraph.h"

#include "engine/assets/Fields.h"

namespace Engine {
namespace {

using Graph = AnimationGraph;

// A missing section reads as an empty list, so callers can loop over it without a test.
std::vector<Value> OneOrMany(const std::optional<Value>& value) {
    if (!value) return {};
    return value->AsOneOrMany();
}

std::vector<std::pair<std::string_view, Value>> Members(const std::optional<Value>& value) {
    if (!value) return {};
    return value->AsObject();
}

template <class T>
int IndexOf(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? Graph::None : static_cast<int>(found - items.begin());
}

// Callers use the result as an index unchecked, so this relies on Fail not returning.
template <class T>
int Require(const std::vector<T>& items, const Value& name, const std::string& what) {
    const int index = IndexOf(items, name.AsString());
    if (index == Graph::None) name.Fail("there is no " + what + " '" + name.AsString() + "'");
    return index;
}

int RequireParameter(const Graph& graph, const Value& source, std::string_view name) {
    const int index = graph.FindParameter(HashName(name));
    if (index == Graph::None) source.Fail("there is no parameter '" + std::string(name) + "'");
    return index;
}

/// What stands before and after the last colon; the first is empty without one.
std::pair<std::string, std::string> SplitTarget(std::string_view text) {
    // The last colon counts, so "a:b:scale" gives the path "a:b" and the name "scale".
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) return {"", std::string(text)};
    return {std::string(text.substr(0, colon)), std::string(text.substr(colon + 1))};
}

int AddChannel(Graph& graph, const std::string& path, std::string_view name, const Value& source) {
    // The order must match Graph::Property, as the position in this list is cast to it.
    constexpr std::array<std::string_view, 4> Names{"position", "rotation", "scale", "active"};
    const auto named = std::ranges::find(Names, name);
    if (named == Names.end()) source.Fail("there is no channel '" + std::string(name) + "'");
    const auto property = static_cast<Graph::Property>(named - Names.begin());
    // Clips that drive the same property of the same path share one channel, and since channels
    // are only appended here, its index stays valid.
    for (int i = 0; i < std::ssize(graph.channels); ++i)
        if (graph.channels[i].path == path && graph.channels[i].property == property) return i;
    graph.channels.push_back({path, property, source});
    return static_cast<int>(graph.channels.size()) - 1;
}

void ReadTrack(Graph& graph, Graph::Clip& clip, std::string_view name, const Value& value, float length) {
    auto [path, property] = SplitTarget(name);
    int onlyAxis = Graph::None;
    if (property.ends_with(".x") || property.ends_with(".y") || property.ends_with(".z")) {
        // "arm:position.y" gives 'y' - 'x' = 1, and the name is cut back to "position".
        onlyAxis = property.back() - 'x';
        property.resize(property.size() - 2);
    }
    const int channel = AddChannel(graph, path, property, value);
    const bool isSwitch = graph.channels[channel].property == Graph::Property::Active;
    // A switch is one number and uses the first axis alone, whatever suffix was given.
    if (isSwitch) onlyAxis = 0;
    // A plain list such as [1, 2, 3] holds one constant per axis; other values go to ReadKeys
    // whole, with the axis to pick.
    const bool isHeldVector = onlyAxis == Graph::None && value.IsList() && value.AsList().size() == Graph::Axes &&
                              value.AsList()[0].IsNumber();

    for (int axis = 0; axis < Graph::Axes; ++axis) {
        if (onlyAxis != Graph::None && axis != onlyAxis) continue;
        auto keys = ReadKeys(isHeldVector ? value.AsList()[axis] : value, length, axis);
        if (isSwitch)
            for (Curve::Key& key : keys) key.ease = Ease::Step;
        // Without a given length the clip grows to its last key: tracks ending at 0.5 and 1.2 make
        // it 1.2.
        if (length == 0) clip.length = std::max(clip.length, keys.back().time);
        const int slot = channel * Graph::Axes + axis;
        // A track taken over from a base clip, or an earlier one in this clip, gives way to the
        // new one for the same slot.
        std::erase_if(clip.tracks, [slot](const Graph::Track& track) { return track.slot == slot; });
        clip.tracks.push_back({slot, Curve(std::move(keys), clip.loops)});
    }
}

void ReadClip(Graph& graph, std::string_view name, const Value& value) {
    Fields fields(value);
    Graph::Clip clip;
    // The copy brings the base's tracks, events and length along. A clip joins graph.clips only
    // once it is complete, so a base must come earlier.
    if (auto base = fields.Take("base")) clip = graph.clips[Require(graph.clips, *base, "earlier clip")];
    clip.name = name;
    fields("length", clip.length);
    fields("loop", clip.loops);
    // Fixed before the tracks are read, because clip.length grows with them and a later track
    // would otherwise take it for a given length.
    const float givenLength = clip.length;
    for (const auto& [track, keys] : Members(fields.Take("tracks"))) ReadTrack(graph, clip, track, keys, givenLength);

    for (const Value& event : OneOrMany(fields.Take("events"))) {
        const std::vector<Value> entry = event.AsList();
        if (entry.size() != 2 && entry.size() != 3)
            event.Fail("expected [time, operation] or [time, operation, argument]");
        const auto [path, operation] = SplitTarget(entry[1].AsString());
        const auto argument = entry.size() == 3 ? std::optional(entry[2]) : std::nullopt;
        clip.events.push_back(static_cast<int>(graph.events.size()));
        graph.events.push_back({entry[0].AsFloat(), path, operation, argument, event});
        // An event past the end lengthens the clip even when a length was given: 1 with an event
        // at 1.5 becomes 1.5.
        clip.length = std::max(clip.length, entry[0].AsFloat());
    }
    fields.Finish();
    graph.clips.push_back(std::move(clip));
}

void ReadState(const Graph& graph, const Graph::Layer& layer, const Value& value, Graph::State& state) {
    Fields fields(value);
    if (auto blend = fields.Take("blend")) {
        state.blend = RequireParameter(graph, *blend, blend->AsString());
        for (const Value& variant : OneOrMany(fields.Take("clips"))) {
            const std::vector<Value> entry = variant.AsList();
            if (entry.size() != 2) variant.Fail("expected [value, clip]");
            state.variants.push_back({entry[0].AsFloat(), Require(graph.clips, entry[1], "clip")});
        }
        // Ordered by blend value whatever the order in the data; equal values keep theirs.
        std::ranges::stable_sort(state.variants, {}, &Graph::Variant::at);
    } else {
        const auto named = fields.Take("clip");
        // A named clip must exist, but the fallback to the state's own name may find none, which
        // leaves the state without a clip.
        const int clip = named ? Require(graph.clips, *named, "clip") : IndexOf(graph.clips, state.name);
        if (clip != Graph::None) state.variants.push_back({0, clip});
    }
    if (auto speed = fields.Take("speed")) {
        // A string names the parameter that holds the speed; a number is the speed itself.
        if (speed->IsString())
            state.speedParameter = RequireParameter(graph, *speed, speed->AsString());
        else
            state.speed = speed->AsFloat();
    }
    fields("fade", state.fade);
    if (auto next = fields.Take("next")) state.next = Require(layer.states, *next, "state");
    if (auto name = fields.Take("behaviour")) {
        state.behaviour = StateBehaviours::Find(name->AsString());
        if (!state.behaviour) name->Fail("there is no state behaviour '" + name->AsString() + "'");
    }
    fields.Finish();
}

Graph::Transition ReadTransition(const Graph& graph, const Graph::Layer& layer, const Value& value) {
    Fields fields(value);
    Graph::Transition transition;
    for (const Value& from : OneOrMany(fields.Take("from")))
        transition.from.push_back(Require(layer.states, from, "state"));
    transition.to = Require(layer.states, fields.Take("to").value_or(value["to"]), "state");
    for (const Value& condition : OneOrMany(fields.Take("when"))) {
        const std::string_view text = condition.AsString();
        const bool isNegated = text.starts_with('!');
        // "!grounded" drops one character and expects false; without the mark nothing is dropped,
        // as the flag counts as 1 or 0.
        transition.conditions.push_back({RequireParameter(graph, condition, text.substr(isNegated)), !isNegated});
    }
    // The target state's fade is the default, so the states must have been read before the
    // transitions.
    transition.fade = layer.states[transition.to].fade;
    fields("fade", transition.fade);
    fields("atEnd", transition.waitsForEnd);
    fields.Finish();
    return transition;
}

void ReadLayer(Graph& graph, const Value& value, Fields& fields) {
    Graph::Layer layer;
    const auto states = Members(fields.Take("states"));
    if (states.empty()) value.Fail("expected at least one state");
    // All names go in before any state is read, so that "next" can name a later state.
    for (const auto& entry : states) layer.states.push_back({std::string(entry.first), HashName(entry.first)});
    for (size_t i = 0; i < states.size(); ++i) ReadState(graph, layer, states[i].second, layer.states[i]);
    if (auto initial = fields.Take("initial")) layer.initial = Require(layer.states, *initial, "state");
    for (const Value& transition : OneOrMany(fields.Take("transitions")))
        layer.transitions.push_back(ReadTransition(graph, layer, transition));
    fields.Finish();

    // Collects each slot once: clips with slots 3, 4 and 4, 7 give 3, 4, 7.
    for (const Graph::State& state : layer.states)
        for (const Graph::Variant& variant : state.variants)
            for (const Graph::Track& track : graph.clips[variant.clip].tracks)
                if (!std::ranges::count(layer.slots, track.slot)) layer.slots.push_back(track.slot);
    graph.layers.push_back(std::move(layer));
}

} // namespace

int AnimationGraph::FindParameter(int hash) const {
    const auto found = std::ranges::find(parameters, hash, &Parameter::hash);
    return found == parameters.end() ? None : static_cast<int>(found - parameters.begin());
}

void Read(const Value& value, AnimationGraph& graph) {
    Fields fields(value);
    for (const auto& [name, initial] : Members(fields.Take("parameters"))) {
        Graph::Parameter parameter{HashName(name)};
        if (initial.IsString() && initial.AsString() == "trigger")
            parameter.isTrigger = true;
        else
            parameter.initial = initial.IsBool() ? static_cast<float>(initial.AsBool()) : initial.AsFloat();
        graph.parameters.push_back(parameter);
    }
    for (const auto& [name, clip] : Members(fields.Take("clips"))) ReadClip(graph, name, clip);

    // Taken before ReadLayer, which finishes these fields: the first layer's states stand beside
    // the parameters in the same object.
    const std::vector<Value> upperLayers = OneOrMany(fields.Take("layers"));
    ReadLayer(graph, value, fields);
    for (const Value& layer : upperLayers) {
        Fields layerFields(layer);
        ReadLayer(graph, layer, layerFields);
    }
}

} // namespace Engine
