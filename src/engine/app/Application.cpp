/*
 * Brings the engine's systems up in order, runs them through one frame at a time, and takes them
 * down again. Start registers the types before it loads the scene. Step runs the frame's phases in
 * a fixed order, and Quit serves both the destructor and a failed start.
 */
#include "engine/app/Application.h"

#include <SDL.h>

#include "engine/anim/Animator.h"
#include "engine/app/EngineTypes.h"
#include "engine/app/Platform.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneState.h"
#include "engine/scene/Time.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerRouter.h"

namespace Engine {
namespace {

/// The build puts the resources and the fonts beside the program, so it runs from any working folder.
std::vector<std::string> ResourceFolders(const Options& options) {
    // SDL allocates this string, so SDL_free must release it. If it is null, the folders are
    // relative to the working folder.
    std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    std::string home = base ? base.get() : "";
    std::vector<std::string> folders = options.extraResources;
    folders.push_back(home + "resources");
    folders.push_back(home + "bundled");
    return folders;
}

} // namespace

Application::Application(const Options& options) {
    try {
        Start(options);
    } catch (...) {
        // A constructor that throws gets no destructor call, so what has been started is taken
        // down here.
        Quit();
        throw;
    }
}

Application::~Application() {
    // A last try for writes that the disk has refused so far.
    if (!std::uncaught_exceptions()) {
        // Replaces the earlier listener, so notices from these last writes no longer reach it.
        Platform::SetNoticeListener([] {});
        Settings::Save();
        Settings::Commit();
    }
    Quit();
}

void Application::Start(const Options& options) {
    Platform::Start(options);
    Resources::SetFolders(ResourceFolders(options));
    Random::Seed(options.seed);
    if (options.live) Display();
    Settings::Open(options.dataFolder);
    if (options.live) Audio::OpenDevice();

    AddEngineTypes();
    if (options.addTypes) options.addTypes();
    if (!options.scene.empty()) Scene::Load(options.scene);
    Settings::Commit();
}

void Application::Quit() {
    // Components leave the engine's systems in their destructors, so the scene goes first.
    SceneState::Current().Clear();
    _display.reset();
    StaticStore::DestroyAll();
}

Display& Application::Display() {
    const Options& options = Platform::StartOptions();
    // Without `live`, the display is made only when first asked for.
    if (!_display) _display = std::make_unique<Engine::Display>(options.name, options.live);
    return *_display;
}

void Application::Step(float seconds) {
    SceneState& scene = SceneState::Current();
    Time::BeginFrame(seconds);
    scene.RunStarts();
    Input::BeginFrame();
    Static<PointerRouter>().Step();

    // A frame may run no fixed step, one or several.
    while (Time::NextFixedStep()) {
        scene.RunFixedUpdate();
        Physics::Step();
    }
    Physics::Interpolate();

    scene.RunUpdate();
    scene.Routines().Step();
    Navigation::Step(Time::Delta());
    // Parameters set in Update take effect in the same frame, and LateUpdate sees the animated
    // poses.
    Animator::StepAll(Time::Delta());
    Tweens::Step(Time::Delta());

    scene.RunLateUpdate();
    scene.RunDestruction();
    Audio::Step();

    Settings::Commit();
}

} // namespace Engine
