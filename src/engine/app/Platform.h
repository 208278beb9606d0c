#pragma once

#include <string>

#include "engine/app/Options.h"
#include "engine/base/Event.h"
#include "engine/math/Shapes.h"

namespace Engine {

/// Facts about the application and the device.
namespace Platform {
enum class Kind { Desktop, Android, IPhone };

Kind Current();
const std::string& Version();
/// Where everything that outlives a run is kept.
const std::string& DataFolder();
bool IsDeveloperRun();
/// All that the application was started with.
const Options& StartOptions();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// News about the saved game that the player must not miss. It goes to standard error and to the listener, who
/// on being set also hears what came before.
void TellPlayer(const std::string& message);
void SetNoticeListener(Action<const std::string&> listener);

/// For the application.
void Start(const Options& options);
} // namespace Platform

/// Pixels, from the bottom left.
namespace Screen {
Vec2 Size();
/// The part that no notch or rounded corner hides.
Rect SafeArea();
/// For the window, when its size changes.
void SetSize(Vec2 size);
} // namespace Screen

/// Stand-ins for a phone's usage-analytics and social services: they can be started, and send nothing.
namespace Services {
void StartAnalytics();
bool IsAnalyticsStarted();
void StartSocial();
bool IsSocialStarted();
} // namespace Services

} // namespace Engine
