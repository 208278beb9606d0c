/*
 * Keeps the process-wide facts that the rest of the engine asks for: start options, screen size,
 * frame rate, notices for the player and the state of the services. The functions are thin readers
 * and writers of one shared Facts record. Platform::Start fills in the options and first screen
 * size, so version, data folder and developer flag hold only defaults until it has run.
 */
#include "engine/app/Platform.h"

#include <SDL_platform.h>

#include "engine/base/Error.h"
#include "engine/base/Static.h"

namespace Engine {
namespace {

struct Facts {
    Options options;
    Vec2 screenSize;
    int targetFrameRate = 60;
    Action<const std::string&> noticeListener;
    // Notices sent while there is no listener, oldest first, kept for the one that comes.
    std::vector<std::string> unheardNotices;
    bool analyticsStarted = false;
    bool socialStarted = false;
};

} // namespace

Platform::Kind Platform::Current() {
    std::string_view name = SDL_GetPlatform();
    // SDL's name for any other system counts as Desktop.
    return name == "iOS" ? Kind::IPhone : name == "Android" ? Kind::Android : Kind::Desktop;
}

const std::string& Platform::Version() {
    return StartOptions().version;
}
const std::string& Platform::DataFolder() {
    return StartOptions().dataFolder;
}
bool Platform::IsDeveloperRun() {
    return StartOptions().dev;
}
const Options& Platform::StartOptions() {
    return Static<Facts>().options;
}
int Platform::TargetFrameRate() {
    return Static<Facts>().targetFrameRate;
}
// Stored as given, without a range check; the live frame loop treats anything below 1 as 1.
void Platform::SetTargetFrameRate(int framesPerSecond) {
    Static<Facts>().targetFrameRate = framesPerSecond;
}

void Platform::TellPlayer(const std::string& message) {
    Warn(message);
    Facts& facts = Static<Facts>();
    if (facts.noticeListener)
        facts.noticeListener(message);
    else
        facts.unheardNotices.push_back(message);
}

void Platform::SetNoticeListener(Action<const std::string&> listener) {
    Facts& facts = Static<Facts>();
    facts.noticeListener = std::move(listener);
    // The new listener is already in place and the list already emptied when the old notices are
    // replayed. A listener that itself calls TellPlayer therefore gets that message at once and
    // does not disturb the loop.
    for (const std::string& message : std::exchange(facts.unheardNotices, {})) facts.noticeListener(message);
}

void Platform::Start(const Options& options) {
    Static<Facts>().options = options;
    Screen::SetSize({options.width, options.height});
}

Vec2 Screen::Size() {
    return Static<Facts>().screenSize;
}
Rect Screen::SafeArea() {
    // No margin is taken off: the safe area is the whole screen.
    return {Vec2(0), Size()};
}
void Screen::SetSize(Vec2 size) {
    Static<Facts>().screenSize = size;
}

void Services::StartAnalytics() {
    Static<Facts>().analyticsStarted = true;
}
bool Services::IsAnalyticsStarted() {
    return Static<Facts>().analyticsStarted;
}
void Services::StartSocial() {
    Static<Facts>().socialStarted = true;
}
bool Services::IsSocialStarted() {
    return Static<Facts>().socialStarted;
}

} // namespace Engine
