/*
 * Carries out text commands on a running game and answers each with a JSON object. Run splits off
 * the first word and Dispatch hands the rest to a report, the pilot, the monkey or a bot. Failures
 * are thrown from wherever they occur and turned into an answer in Run, so the session goes on.
 * All commands act on one pilot, so each finds the game as the earlier ones left it.
 */
#include "playtest/Commands.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/game/GameManager.h"
#include "engine/base/Error.h"
#include "engine/base/Text.h"
#include "engine/render/Display.h"
#include "playtest/Finding.h"
#include "playtest/Reports.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Guided.h"
#include "playtest/skills/Walking.h"

using namespace Engine;

namespace Playtest {
namespace {

// Both results are views into the caller's text, which must outlive them. "  tap Sign " gives
// "tap" and "Sign"; text without a blank gives an empty rest.
std::pair<std::string_view, std::string_view> FirstWord(std::string_view text) {
    text = Trim(text);
    size_t end = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, end), Trim(text.substr(end))};
}

float Seconds(std::string_view text) {
    constexpr float Longest = 1e6;
    auto seconds = ParseFloat(text);
    if (!seconds || *seconds < 0 || *seconds > Longest)
        throw Error(fmt::format("'{}' is not a number of seconds", text));
    return *seconds;
}

std::string_view Name(std::string_view text) {
    if (text.empty()) throw Error("a name is missing");
    return text;
}

} // namespace

// The monkey is built on the pilot, so the pilot has to stay the first of the two members.
Commands::Commands(const Options& options, int framesPerSecond)
    : _pilot(options, framesPerSecond), _monkey(_pilot, options.seed) {}

Json Commands::Run(std::string_view line) {
    Json answer{{"ok", true}};
    try {
        auto [command, rest] = FirstWord(line);
        // Fields of the result overwrite those already there, which is how Check turns "ok" to
        // false without throwing.
        answer.update(Dispatch(command, rest));
    } catch (const std::runtime_error& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Bench leaves a callback that refers to its own local variables. Clearing it here covers the
    // case where Bench throws as well, so no later frame can call it.
    _pilot.afterFrame = nullptr;
    return answer;
}

Json Commands::Dispatch(std::string_view command, std::string_view rest) {
    if (command == "screen") return ScreenReport();
    if (command == "where") return WhereReport();
    if (command == "stats") return StatsReport(_pilot);
    if (command == "check") return Check();
    if (command == "play") return Play(rest);
    if (command == "bench") return Bench(Seconds(rest));

    // The commands from here on act and have nothing to report, so their answer is a plain "ok".
    if (command == "wait")
        _pilot.Wait(Seconds(rest));
    else if (command == "touch")
        Touch(rest);
    else if (command == "press")
        _pilot.Press(Name(rest));
    else if (command == "reach")
        Reach(_pilot, *ObjectsNamed(Name(rest)).front());
    else if (command == "tap")
        Tap(Name(rest));
    else if (command == "shot")
        _pilot.Shot(std::string(Name(rest)));
    else if (command == "monkey")
        _monkey.Play(Seconds(rest));
    else
        throw Error(fmt::format("there is no command '{}'", command));
    return Json::object();
}

void Commands::Touch(std::string_view rest) {
    std::array<std::string_view, 4> words;
    // Past the end FirstWord gives empty words, so missing arguments fail to parse below, and
    // anything left in rest means there were too many.
    for (std::string_view& word : words) std::tie(word, rest) = FirstWord(rest);
    const std::map<std::string_view, FingerAction> actions{
        {"down", FingerAction::Down}, {"move", FingerAction::Move}, {"up", FingerAction::Up}};
    auto finger = ParseInt(words[0]);
    auto action = actions.find(words[1]);
    auto x = ParseFloat(words[2]), y = ParseFloat(words[3]);
    if (!finger || action == actions.end() || !x || !y || !rest.empty())
        throw Error("usage: touch ID down|move|up X Y");
    // A finger may go down only while it is up, and may move or go up only while it is down; both
    // mistakes make the two sides equal.
    if (_pilot.IsDown(*finger) == (action->second == FingerAction::Down))
        throw Error(fmt::format("finger {} is {}", *finger, _pilot.IsDown(*finger) ? "down already" : "not down"));
    _pilot.Touch(*finger, action->second, {*x, *y});
}

void Commands::Tap(std::string_view name) {
    auto objects = ObjectsNamed(name);
    auto shown =
        std::ranges::find_if(objects, [this](SceneObject* object) { return _pilot.PointOn(*object).has_value(); });
    // Takes the nearest object with a point that can be touched. If there is none, the nearest of
    // all goes to the pilot; the list is never empty, because ObjectsNamed throws instead.
    _pilot.Tap(shown != objects.end() ? **shown : *objects.front());
}

Json Commands::Check() {
    std::vector<std::string> broken = _pilot.Check();
    if (broken.empty()) return {{"broken", broken}};
    return {{"ok", false}, {"error", broken.front()}, {"broken", broken}};
}

Json Commands::Play(std::string_view what) {
    if (!GameManager::Instance()) throw Stuck("this scene has no game to play");
    auto [goal, amount] = FirstWord(what);
    Bot bot(_pilot);
    // An empty optional compares less than 0, so a missing or unreadable count falls through to
    // the usage error.
    if (goal == "days" && ParseInt(amount) >= 0) return DaysReport(bot.PlayDays(*ParseInt(amount)));
    if (goal == "for")
        bot.PlayFor(Seconds(amount));
    else if (what == "tutorial")
        PlayTutorial(_pilot);
    else if (what == "quests")
        PlayQuests(_pilot);
    else
        throw Error("usage: play tutorial | quests | days N | for S");
    return Json::object();
}

Json Commands::Bench(float seconds) {
    if (!GameManager::Instance()) throw Stuck("this scene has no game to play");
    Display& display = _pilot.Application().Display();
    // The first frame of all compiles the shaders: that belongs to the launch.
    display.Draw();

    Timings frames;
    DrawStats most;
    // Runs after each step of the game and adds the time of one draw to that of the step. The two
    // maxima are kept apart and may come from different frames.
    _pilot.afterFrame = [&](double stepMs) {
        frames.Add(stepMs + Timings::Measure([&] { display.Draw(); }));
        most.drawCalls = std::max(most.drawCalls, display.LastStats().drawCalls);
        most.triangles = std::max(most.triangles, display.LastStats().triangles);
    };
    Bot(_pilot).PlayFor(seconds);
    return {{"frame_ms", Percentiles(frames)}, {"draw_calls", most.drawCalls}, {"triangles", most.triangles}};
}

} // namespace Playtest
