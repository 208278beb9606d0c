/*
 * Gives interface tests a canvas built from JSON, lookups by path and simulated fingers. Show has
 * to come first, because the lookups start from the canvas it stores. Finger input is queued and
 * followed by a step, so its effect can be checked right away.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"
#include "support/EngineTest.h"

/// A 1280 x 720 screen with one canvas, and fingers to work it.
class UiTest : public EngineTest {
protected:
    // Takes the children as JSON objects separated by commas, without the enclosing brackets.
    void Show(const std::string& children) {
        canvas = Spawn(R"({ "template": "ui/canvas", "children": [)" + children + "] }");
        Step();
    }
    template <class T>
    T& At(std::string_view path) {
        // Dereferences without a check, so the path and the component must exist.
        return *canvas->Find(path)->Get<T>();
    }
    Engine::Rect RectOf(std::string_view path) { return At<Engine::UiRect>(path).ScreenRect(); }
    Engine::Vec2 Middle(std::string_view path) { return RectOf(path).Center(); }

    void Finger(Engine::FingerAction action, Engine::Vec2 at, int finger = 0) {
        Engine::Input::Queue(finger, action, at);
        Step();
    }
    void Down(Engine::Vec2 at, int finger = 0) { Finger(Engine::FingerAction::Down, at, finger); }
    void Move(Engine::Vec2 at, int finger = 0) { Finger(Engine::FingerAction::Move, at, finger); }
    void Up(Engine::Vec2 at, int finger = 0) { Finger(Engine::FingerAction::Up, at, finger); }
    // Takes two frames, as press and lift are each stepped.
    void Tap(Engine::Vec2 at) {
        Down(at);
        Up(at);
    }

    Engine::SceneObject* canvas = nullptr;
};
