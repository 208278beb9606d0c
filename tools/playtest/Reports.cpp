/*
 * Turns the state of the scene, the pilot's timings and lists of day figures into JSON. The
 * functions only read: they step no frame and send no touch, so a report describes the moment of
 * the call. The helpers at the top keep the reports alike, naming objects by path and rounding
 * positions, angles and sizes to three decimals.
 */
#include "playtest/Reports.h"

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/ui/UiSurvey.h"
#include "objects/boxes/Box.h"
#include "objects/furniture/Furniture.h"
#include "player/Player.h"
#include "player/hands/PlayerHandContainer.h"
#include "player/hands/PlayerInteract.h"

using namespace Engine;

namespace Playtest {
namespace {

// To three decimals: 1.23456 becomes 1235 / 1000, which is 1.235.
double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// A rect is written as left, bottom, width and height, not as two corners.
Json Listed(const std::vector<UiSurvey::Item>& items) {
    Json list = Json::array();
    for (const auto& item : items)
        list.push_back({{"path", item.object->Path()},
                        {"text", item.text},
                        {"rect",
                         {Rounded(item.rect.min.x), Rounded(item.rect.min.y), Rounded(item.rect.size.x),
                          Rounded(item.rect.size.y)}}});
    return list;
}

// A missing component becomes a JSON null, so the key stays in the report.
Json PathOf(const Component* component) {
    return component ? Json(component->Object()->Path()) : Json();
}

double ResidentMegabytes() {
    double total = 0, resident = 0;
    // The second number in statm is the resident size in pages, hence the page size below: 25600
    // pages of 4096 bytes are 100 megabytes. If the file cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return Rounded(resident * getpagesize() / (1 << 20));
}

} // namespace

Json ScreenReport() {
    auto controls = UiSurvey::Controls();
    // Controls that no finger could reach now are dropped, while texts are listed as the survey
    // gives them.
    std::erase_if(controls, [](const auto& control) { return !UiSurvey::PointOn(*control.object); });
    return {{"texts", Listed(UiSurvey::Texts())}, {"controls", Listed(controls)}};
}

Json WhereReport() {
    auto* player = Scene::FindFirst<Player>();
    if (!player) throw Stuck("this scene has no player");
    // Gathered from three places: the hand container, boxes that say they are held, and furniture
    // being moved.
    Json carried = Json::array();
    for (const auto& item : player->PlayerHandContainer()->HandContainer()) carried.push_back(PathOf(item));
    for (const Box* box : Scene::FindAll<Box>())
        if (box->IsHeld()) carried.push_back(PathOf(box));
    for (const Furniture* piece : Scene::FindAll<Furniture>())
        if (piece->IsMoving()) carried.push_back(PathOf(piece));

    Vec3 position = player->Transform()->Position(), angles = player->FpsBodyAnchor()->EulerAngles();
    // An object is reported as the focus only while IsInteracting holds; otherwise it is null,
    // whatever CurrentInteractObject returns. The cast is needed to get from the interactable to a
    // component with a path, and it gives null if there is none.
    const PlayerInteract* focus = player->PlayerInteract();
    return {
        {"position", {Rounded(position.x), Rounded(position.y), Rounded(position.z)}},
        {"yaw", Rounded(angles.y)},
        {"pitch", Rounded(ShortestTurn(0, angles.x))},
        {"focus", PathOf(focus->IsInteracting() ? dynamic_cast<Component*>(focus->CurrentInteractObject()) : nullptr)},
        {"docked", PathOf(player->CurrentEnteredFurniture())},
        {"carried", carried}};
}

Json StatsReport(const Pilot& pilot) {
    // Frames and step times cover every step since the pilot was made, its first one included,
    // while the object count and the memory are those of this moment.
    return {{"frames", pilot.StepTimes().Count()},
            {"step_ms", Percentiles(pilot.StepTimes())},
            {"objects", Scene::ObjectCount()},
            {"rss_mb", ResidentMegabytes()}};
}

Json DaysReport(const std::vector<DayFigures>& days) {
    // To the cent: 12.3456 becomes 1235 / 100, which is 12.35.
    auto dollars = [](double amount) { return std::round(amount * 100) / 100; };
    // Made an array at once, so that no days give an empty list rather than null.
    Json list = Json::array();
    for (const DayFigures& day : days)
        list.push_back({{"served", day.served},
                        {"revenue", dollars(day.revenue)},
                        {"spending", dollars(day.spending)},
                        {"tax", dollars(day.tax)},
                        {"money", dollars(day.money)}});
    return {{"days", list}};
}

// Both are 0 if nothing has been timed.
Json Percentiles(const Timings& timings) {
    return {{"p50", timings.Percentile(0.5)}, {"p99", timings.Percentile(0.99)}};
}

} // namespace Playtest
