/*
 * Lets a test replace the restaurant's tutorial with lists written as JSON text. Step and Pause
 * each give the text of one object, and Author joins such texts into the two template files from
 * which the scene takes its steps and quests. The files are read when a game starts, so a start or
 * restart has to follow Author. The helpers that look at the current step need a running game.
 */
#pragma once

#include "engine/storage/Settings.h"
#include "player/guide/NavArrowManager.h"
#include "playtest/bot/Pantry.h"
#include "support/GameTest.h"
#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialManager.h"

/// The shipped restaurant with lists of steps and quests of the test's own.
class StepsTest : public GameTest {
protected:
    // The name serves as object name and as displayed text, and nothing is escaped, so it must not
    // hold quotes. The fields come without a leading comma, which is added only if there are any.
    static std::string Step(const std::string& name, const std::string& kind, const std::string& fields = "") {
        return R"({ "name": ")" + name + R"(", "active": false, "components": { ")" + kind +
               R"(": { "_tutorialContext": ")" + name + '"' + (fields.empty() ? "" : ", ") + fields + " } } }";
    }
    /// Waits until the test completes it.
    static std::string Pause(const std::string& name, const std::string& fields = "") {
        return Step(name, "UIButtonTutorial", fields);
    }

    void Author(const std::vector<std::string>& steps, const std::vector<std::string>& quests) {
        auto write = [this](const std::string& file, const std::vector<std::string>& objects) {
            std::string list;
            // The comma goes before every object but the first, since JSON allows none at the end.
            for (const std::string& object : objects) list += (list.empty() ? "" : ",") + object;
            WriteResource("templates/tutorial/" + file, R"({ "children": [)" + list + "] }");
        };
        write("steps.json", steps);
        write("quests.json", quests);
    }
    /// A new game whose tutorial is over at once, with everything switched on.
    void StartAtQuests(const std::vector<std::string>& quests) {
        Author({R"({ "template": "tutorial/trading-step",
                     "with": { "computer": "Activate", "sign": "Activate", "trashCans": "Activate" } })"},
               quests);
        Restart();
    }

    static TutorialManager& Manager() { return *TutorialManager::Instance(); }
    static std::string Current() { return Manager().CurrentStep()->Object()->Name(); }
    // One call can pass several steps, because a following step may complete at once.
    static void Complete() { Manager().CurrentStep()->CompleteTutorial(); }
    static std::vector<SceneObject*> Arrows() { return NavArrowManager::Instance()->Targets(); }
    static std::pair<int, int> Stored() {
        // The default of -1 tells an index that was never stored from a stored 0.
        return {Engine::Settings::GetInt("TutorialStep", -1), Engine::Settings::GetInt("QuestStep", -1)};
    }
};
