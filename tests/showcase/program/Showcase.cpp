/*
 * Supplies the showcase program with four components for its scene and with the options that name
 * the scene and register them. Each component declares its fields and operations in Describe, and
 * these are the points where widgets and other objects are tied to it by name. Note and Puck write
 * what happens to Settings under string keys, where it can be read while the program runs.
 */
#include "showcase/program/Showcase.h"

#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Fields.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/input/Haptics.h"
#include "engine/math/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/WorldLine.h"
#include "engine/scene/Time.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace {

/// Stores what it is told under its key, and shows it on a label.
class Note : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("key", _key);
        fields("label", _label);
        fields.Operation("Count", this, &Note::Count);
        fields.Operation("Flag", this, &Note::Number<bool>);
        fields.Operation("Choice", this, &Note::Number<int>);
        fields.Operation("Amount", this, &Note::Number<float>);
        fields.Operation("Text", this, &Note::Text);
    }
    void OnTriggerEnter(Collider&) override { Count(); }
    void OnCollisionEnter(const Collision&) override { Count(); }

private:
    // Counts on from the stored value, so the number keeps growing over restarts with the same
    // data folder.
    void Count() { Number(Settings::GetInt(_key) + 1); }
    template <class T>
    void Number(T value) {
        // Rounds to a whole number: true is stored as 1 and 79.6 as 80.
        Text(std::to_string(std::lround(value)));
    }
    void Text(const std::string& text) {
        Settings::SetString(_key, text);
        if (_label) _label->SetText(_key + ": <color=green>" + text);
    }

    std::string _key;
    Ref<Label> _label;
};

/// Walks to and fro between its stops, resting a while at each, and draws its way.
class Stroller : public Component {
public:
    void Describe(Fields& fields) override {
        fields("stops", _stops);
        fields("line", _line);
    }

private:
    void OnStart() override { StartRoutine(Stroll()); }

    Routine Stroll() {
        auto* agent = Get<NavAgent>();
        // Goes round the stops without end, so with three of them leg 4 leads to stop 1 again. The
        // list needs at least one stop.
        for (size_t leg = 0;; ++leg) {
            co_await WaitForSeconds(Random::Range(0.5f, 1.5f));
            Vec3 stop = _stops[leg % _stops.size()] + Flat(Random::InBall()) * 0.2f;
            NavPath path;
            // This path serves the drawn line only, with its corners brought to one height. The
            // agent is given the stop, not these corners.
            agent->FindPathTo(stop, path);
            for (Vec3& corner : path.corners) corner.y = 0.05f;
            _line->SetPoints(path.corners);
            agent->SetDestination(stop);
            Get<Animator>()->SetBool(HashName("Walk"), true);
            // Arrival is a distance below 0.1, so the walk does not depend on reaching the exact
            // point.
            co_await WaitUntil([agent] { return agent->DistanceLeft() < 0.1f; });
            Get<Animator>()->SetBool(HashName("Walk"), false);
        }
    }

    std::vector<Vec3> _stops;
    Ref<WorldLine> _line;
};

/// Answers a tap with a shake, a ring, sparks and a buzz.
class Bell : public Component {
public:
    void Describe(Fields& fields) override { fields.Operation("Ring", this, &Bell::Ring); }

private:
    // Needs a SoundEmitter and a ParticleEmitter on the same object.
    void Ring() {
        Tweens::ShakeRotation(Object(), 0.5f, Vec3(15));
        Get<SoundEmitter>()->Play();
        Get<ParticleEmitter>()->Play();
        Haptics::Tap();
    }
};

/// Slides over the floor as the joystick says.
class Puck : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("stick", _stick); }

private:
    void Update() override {
        // Scaled by the frame's time, so the speed does not depend on the frame rate. The stick's
        // y becomes z on the floor.
        Vec2 step = _stick->Direction() * Time::Delta();
        Object()->SetPosition(Object()->Position() + Vec3(step.x, 0, step.y));
        // Stored in hundredths of a unit and cut to a whole number: 1.234 becomes 123.
        Settings::SetInt("puck", static_cast<int>(Object()->LocalPosition().x * 100));
    }

    Ref<Joystick> _stick;
};

} // namespace

Options ShowcaseOptions() {
    Options options;
    options.name = "Showcase";
    options.scene = "scenes/showcase";
    // Looks beside the running program itself, so the folder it is started from does not matter.
    options.extraResources = {std::filesystem::read_symlink("/proc/self/exe").replace_filename("fixtures")};
    options.addTypes = [] {
        ComponentTypes::Add<Note>("Note");
        ComponentTypes::Add<Stroller>("Stroller");
        ComponentTypes::Add<Bell>("Bell");
        ComponentTypes::Add<Puck>("Puck");
    };
    return options;
}
