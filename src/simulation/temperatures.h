#pragma once

#include "scenario/state.h"

namespace veskara {

/// During hour 4, which brings the new day highs, today's extremes start again from the home place.
void restart_todays_extremes(ScenarioState& state);

/// Every tenth pass the sea moves one degree toward the home place's temperature.
void follow_sea_temperature(ScenarioState& state);

/// Widens the three sets of extremes by the day highs and day lows as they stand.
void update_extremes(ScenarioState& state);

/// In the eight hours from 7 to 14, every place climbs from its day low to its day high.
void warm_by_day(ScenarioState& state);

/// Whether the hour step that makes this hour cools: 17 to 24, then 2 and 3.
bool is_night(float hour);

/// Every place falls by an eleventh of its day's span.
void cool_by_night(ScenarioState& state);

/// Keeps each day low 10 to 40 degrees below its day high, then both within 20 of normal.
void clamp_temperatures(ScenarioState& state);

/// At hour 5 every place stands at its day low.
void dawn_reset(ScenarioState& state);

}  // namespace veskara
