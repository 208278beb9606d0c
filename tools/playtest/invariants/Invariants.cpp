/*
 * Runs the rules at intervals and collects the sentences that they report. Watch can be called at
 * any rate, as it looks again just when LookInterval has passed; TakeBroken looks at once and
 * hands the list over, leaving it empty.
 */
#include "playtest/invariants/Invariants.h"

#include "core/game/GameManager.h"
#include "engine/scene/Time.h"
#include "playtest/invariants/Rules.h"

namespace Playtest {
namespace {

constexpr double LookInterval = 0.25;
constexpr size_t MostSentences = 30;

} // namespace

void Invariants::Look() {
    // The rules fill the new map during this look. A sentence that they do not repeat is missing
    // from it, so its time starts from nothing if it returns later.
    _earlierSuspects = std::exchange(_suspectSince, {});
    // The engine's own test scenes have no game in them.
    if (!GameManager::Instance()) return;
    // Registry, pools and player
    Rules::RegisteredIdsAreInUse(*this);
    Rules::IdleObjectsAreIdle(*this);
    Rules::PlayerIsNotTrapped(*this);
    Rules::HandsMatchTheButtons(*this);
    Rules::FurnitureStandsInItsAreas(*this);
    Rules::BoxesCanBeReached(*this);

    // Kitchen
    Rules::StandsMatchTheirRecords(*this);
    Rules::BoxesMatchTheirRecords(*this);
    Rules::FoodCountsMatchTheShelves(*this);

    // Cookers
    Rules::CookersMatchTheirRecords(*this);

    // Orders and customers
    Rules::PaidOrdersHaveTheirCustomersAndTickets(*this);
    Rules::DeskTraysAreGivenOnce(*this);
    Rules::QueuesHoldLiveCustomers(*this);

    // Walking
    Rules::SeatsAreGivenOnce(*this);
    Rules::WalkersGetCloser(*this);
    Rules::NoTwoShareASpot(*this);
}

void Invariants::Broken(const std::string& sentence) {
    if (_broken.size() < MostSentences && std::ranges::find(_broken, sentence) == _broken.end())
        _broken.push_back(sentence);
}

void Invariants::BrokenIfItLasts(const std::string& sentence, float seconds) {
    double now = Engine::Time::PreciseNow();
    // An earlier time is kept, and a new sentence starts now. With a limit of 3 seconds, one first
    // seen at 10.0 is not yet broken at 13.0 but is at 13.25.
    double since = _earlierSuspects.try_emplace(sentence, now).first->second;
    _suspectSince[sentence] = since;
    if (now - since > seconds) Broken(sentence);
}

void Invariants::Watch() {
    if (Engine::Time::PreciseNow() < _nextLook) return;
    _nextLook = Engine::Time::PreciseNow() + LookInterval;
    Look();
}

std::vector<std::string> Invariants::TakeBroken() {
    Look();
    return std::exchange(_broken, {});
}

} // namespace Playtest
