#pragma once

#include "engine/anim/StateBehaviour.h"
#include "engine/assets/Value.h"
#include "engine/tween/Curve.h"

namespace Engine {

/// A file of animators/, shared by all who play it (docs/animation.md). Its pieces refer to each other by index.
struct AnimationGraph {
    static constexpr int None = -1;
    /// A pose is a list of numbers, three for each channel.
    static constexpr int Axes = 3;

    enum class Property { Position, Rotation, Scale, Active };

    struct Channel {
        std::string path;
        Property property;
        Value source;
    };

    struct Parameter {
        int hash = 0;
        float initial = 0;
        bool isTrigger = false;
    };

    struct Track {
        int slot = 0; ///< In the pose.
        Curve curve;
    };

    struct Event {
        float time = 0;
        std::string path;
        std::string operation;
        std::optional<Value> argument;
        Value source;
    };

    struct Clip {
        std::string name;
        float length = 0;
        bool loops = false;
        std::vector<Track> tracks;
        std::vector<int> events;
    };

    struct Variant {
        float at = 0; ///< The value of the blend parameter at which it shows alone.
        int clip = None;
    };

    struct State {
        std::string name;
        int hash = 0;
        std::vector<Variant> variants;
        int blend = None;
        float speed = 1;
        int speedParameter = None;
        float fade = 0;
        int next = None;
        StateBehaviours::Factory behaviour = nullptr;
    };

    struct Condition {
        int parameter = None;
        bool wanted = true;
    };

    struct Transition {
        std::vector<int> from; ///< Empty for any state but `to`.
        int to = None;
        std::vector<Condition> conditions;
        float fade = 0;
        bool waitsForEnd = false;
    };

    struct Layer {
        std::vector<State> states;
        std::vector<Transition> transitions;
        int initial = 0;
        /// The slots of the pose that any of its clips names.
        std::vector<int> slots;
    };

    int FindParameter(int hash) const;

    std::vector<Channel> channels;
    std::vector<Parameter> parameters;
    std::vector<Clip> clips;
    std::vector<Event> events;
    std::vector<Layer> layers;
};

void Read(const Value& value, AnimationGraph& graph);

} // namespace Engine
