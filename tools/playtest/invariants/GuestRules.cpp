/*
 * Checks that customers sit, walk and stand where they can. SeatsAreGivenOnce goes through the
 * tables' guest lists and then through the seated customers, so that a mistake on either side
 * shows. Contradictions within a list are reported at once, while things that may be true for a
 * moment go through BrokenIfItLasts. That one measures time by the text of the sentence, so the
 * wording must stay the same for as long as the trouble does.
 */
#include <set>

#include <fmt/format.h>

#include "engine/base/Static.h"
#include "engine/nav/NavAgent.h"
#include "playtest/invariants/Rules.h"
#include "playtest/skills/Restaurant.h"
#include "service/customers/Customer.h"
#include "service/customers/CustomerManager.h"
#include "service/dining/Table.h"

namespace Playtest::Rules {
namespace {

constexpr float LongestStall = 30;
constexpr float LongestShared = 3;
constexpr float SameSpot = 0.25f;
constexpr float OnTheSeat = 0.1f;

/// The least distance that each walk has had left, by the customer's spawn number and his walk order.
struct Closest : std::map<std::pair<int, int>, float> {};

std::vector<Ref<Customer>> Customers() {
    const CustomerManager* manager = CustomerManager::Instance();
    // Without a manager there are no customers, and the rules that go through them find nothing to
    // report.
    return manager ? manager->Customers() : std::vector<Ref<Customer>>();
}

std::string Name(const Customer& customer) {
    return fmt::format("customer {}", customer.SpawnNumber);
}

void CheckTable(Invariants& invariants, const Table& table, int key) {
    std::set<int> taken;
    for (const Customer* guest : table.Guests()) {
        // The order of the tests matters: an empty entry must not be read, and a chair is noted as
        // taken just for a guest who belongs there. With a MaxQueueSize of 4, the chairs run from
        // 0 to 3.
        if (!guest || !guest->IsRunning()) {
            invariants.Broken(fmt::format("table {} keeps a seat for someone who has gone", key));
        } else if (guest->TableId != key || guest->ChairId < 0 || guest->ChairId >= table.MaxQueueSize()) {
            invariants.Broken(fmt::format("{} is listed at table {} without a seat there", Name(*guest), key));
        } else if (!taken.insert(guest->ChairId).second) {
            invariants.Broken(fmt::format("seat {} of table {} is given twice", guest->ChairId, key));
        }
    }
}

} // namespace

void SeatsAreGivenOnce(Invariants& invariants) {
    Store& store = TheStore();
    for (const auto& [key, piece] : store.FurnitureCategoryTypeDict[FurnitureCategoryType::Table])
        if (const auto* table = dynamic_cast<Table*>(piece.Get())) CheckTable(invariants, *table, key);

    for (const Customer* customer : Customers()) {
        if (customer->State != ECustomerStateType::Sit && customer->State != ECustomerStateType::Eat) continue;
        const auto* table = dynamic_cast<Table*>(store.GetFurniture(FurnitureCategoryType::Table, customer->TableId));
        // His guests stay where they are while the player carries a table about.
        if (table && table->IsMoving()) continue;
        // He must be listed exactly once and be within OnTheSeat of his chair's place. No table at
        // all counts as no seat, and is tested first so that it is not read.
        const bool isOnHisSeat = table && std::ranges::count(table->Guests(), customer, &Ref<Customer>::Get) == 1 &&
                                 glm::distance(table->GetTargetPosition(customer->ChairId, table->Targets()),
                                               customer->Object()->Position()) < OnTheSeat;
        if (!isOnHisSeat) invariants.BrokenIfItLasts(Name(*customer) + " sits where he has no seat", 1);
    }
}

void WalkersGetCloser(Invariants& invariants) {
    Closest& closest = Engine::Static<Closest>();
    // Walks that are still going on are written back below, and the others drop out with the old
    // map. A new walk order changes the key and so starts with a fresh distance.
    const Closest before = std::exchange(closest, {});
    for (const Customer* customer : Customers()) {
        if (customer->State != ECustomerStateType::Move) continue;
        const std::pair walk(customer->SpawnNumber, customer->WalkOrderCount());
        const float left = customer->Agent()->DistanceLeft();
        // The least distance never rises: 5.0, 4.2 and 4.6 in turn give 5.0, 4.2 and 4.2. As the
        // sentence contains it to one decimal, progress makes a new sentence and restarts the
        // clock, while a customer who is stuck repeats the old one until LongestStall has passed.
        const float least = closest[walk] = before.contains(walk) ? std::min(before.at(walk), left) : left;
        const Vec3 goal = customer->TargetPosition;
        invariants.BrokenIfItLasts(
            fmt::format("{} gets no closer than {:.1f} m to ({:.1f}, {:.1f})", Name(*customer), least, goal.x, goal.z),
            LongestStall);
    }
}

void NoTwoShareASpot(Invariants& invariants) {
    const auto customers = Customers();
    // With k below i, a pair is compared once and nobody with himself: 3 customers make 3
    // comparisons.
    for (size_t i = 0; i < customers.size(); ++i)
        for (size_t k = 0; k < i; ++k)
            if (glm::distance(customers[i]->Object()->Position(), customers[k]->Object()->Position()) < SameSpot)
                invariants.BrokenIfItLasts(Name(*customers[i]) + " stands in " + Name(*customers[k]), LongestShared);
}

} // namespace Playtest::Rules
