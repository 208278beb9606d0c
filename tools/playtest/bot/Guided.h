#pragma once

#include "playtest/Pilot.h"

/// Following the tutorial and the quests.
namespace Playtest {

/// The name of the tutorial step that waits for the player; empty once the quests have begun.
std::string CurrentLesson();
bool AreQuestsDone();

/// Does what the current step's message asks, and nothing beyond it.
void FollowLesson(Pilot& pilot);
/// Until the tutorial is over, or the step of that name is reached.
void PlayTutorial(Pilot& pilot, std::string_view until = {});
/// What is left of the tutorial, then the restaurant's days until the last quest is done.
void PlayQuests(Pilot& pilot);

} // namespace Playtest
