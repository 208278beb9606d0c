#pragma once

#include "engine/app/Application.h"
#include "support/TestFolders.h"

/// A running application with an empty scene and no game. Fill it with `Spawn`; add test components with
/// `ComponentTypes::Add`.
class EngineTest : public TestFolders {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    EngineTest() {
        UseFolders(options);
        Restart();
    }

    /// Quits and starts again with `options`, on the same data folder.
    void Restart() {
        application.reset();
        application.emplace(options);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) application->Step(FrameTime);
    }
    void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / FrameTime))); }

    Engine::Options options;
    std::optional<Engine::Application> application;
};
