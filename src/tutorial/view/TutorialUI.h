#pragma once

#include <string>

#include "core/Types.h"

namespace Engine {
class Canvas;
class Label;
class UiGroup;
} // namespace Engine

/// The box with the numbered message of the current step or quest.
class TutorialMessage : public Component {
public:
    /// A negative number hides the box.
    void SetTutorialMessage(int number, const std::string& context, bool isTutorial);

    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;
    void Pop();

    float _popScale = 0.6f;
    float _popDuration = 0.35f;
    /// The parents that the box hangs under: the second keeps it clear of the open computer's tabs.
    Ref<SceneObject> _place, _placeOverComputer;
    Ref<Engine::UiGroup> _canvasGroup;
    Ref<Engine::Label> _titleNumber, _context;
};

/// The canvas that holds the message box and the first steps' hints.
class TutorialUI : public Component {
public:
    void SetCanvasSortingOrder(int order);
    void SetTutorialMessage(int number, const std::string& context, bool isTutorial);
    void SetTitleToObjective();

    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    /// During the tutorial this canvas draws above everything, so it steps aside while the settings are open.
    Ref<SceneObject> _settingsWindow;
    Ref<Engine::UiGroup> _canvasGroup;
    Ref<Engine::Canvas> _tutorialCanvas;
    Ref<Engine::Label> _tutorialTitle;
    Ref<TutorialMessage> _tutorialMessage;
};
