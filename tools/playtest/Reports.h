#pragma once

#include "engine/assets/Value.h"
#include "playtest/skills/Serving.h"

/// The answers of the commands that only look.
namespace Playtest {

Engine::Json ScreenReport();
Engine::Json WhereReport();
Engine::Json StatsReport(const Pilot& pilot);
Engine::Json DaysReport(const std::vector<DayFigures>& days);
Engine::Json Percentiles(const Timings& timings);

} // namespace Playtest
