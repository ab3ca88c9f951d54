/*
 * Rolls the clock by carrying hours into days, days into months and months into years, each test
 * seeing what the one before it changed.
 */
#include "simulation/calendar.h"

namespace veskara {
namespace {

constexpr float kHoursPerDay = 24;
constexpr float kDaysPerMonth = 30;
constexpr float kMonthsPerYear = 12;

void close_day_totals(ScenarioState& state) {
  // A tie keeps the earlier record.
  if (state.day_rain > state.record_rain) {
    state.record_rain = state.day_rain;
    state.record_rain_month = state.month;
  }
  if (state.day_snow > state.record_snow) {
    state.record_snow = state.day_snow;
    state.record_snow_month = state.month;
  }
  state.day_rain = 0;
  state.day_snow = 0;
}

}  // namespace

void year_end_pause(const ScenarioState& state, Console& console) {
  if (state.month == kMonthsPerYear && state.day == kDaysPerMonth && state.hour == kHoursPerDay) {
    console.wait_for_key();
  }
}

void roll_calendar(ScenarioState& state, Screen& screen) {
  if (state.hour > kHoursPerDay) {
    screen.clear_screen();
    state.hour = 1;
    state.day += 1;
    // This comes before the month moves on, so a record set on day 30 gets the month it fell in.
    close_day_totals(state);
  }
  if (state.day > kDaysPerMonth) {
    state.month_rain = {};
    state.month_snow = {};
    state.month += 1;
    state.day = 1;
  }
  // A typed month above 12 ends up here too, even in mid-month.
  if (state.month > kMonthsPerYear) {
    state.hour = 1;
    state.day = 1;
    state.month = 1;
  }
}

}  // namespace veskara
