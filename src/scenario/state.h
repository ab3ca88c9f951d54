#pragma once

#include "platform/point.h"
#include "platform/table.h"
#include "scenario/places.h"

namespace veskara {

inline constexpr int kCellCount = 750;

// Cells and places count from 1. Slot 0 stands for none.
using PerCell = Table<float, 0, kCellCount>;
template <typename Value>
using PerPlace = Table<Value, 0, kPlaceCount>;

/// One value for each wind direction code. The codes lie as on a numeric keypad: 8 is north.
template <typename Value>
using ByWindDirection = Table<Value, 1, 9>;

enum class DisplayMode { kRadar, kDot, kSecondDot, kTrail, kStorm };

enum class Front { kNone, kCold, kWarm };

/// The highest and the lowest of some day highs and day lows.
struct Extremes {
  float max_high = 0;
  float min_high = 0;
  float max_low = 0;
  float min_low = 0;
};

/// All that the simulation keeps from one step to the next. A restart carries over whatever
/// `set_start_values` does not set. Temperatures are in degrees, rain and snow in thousandths.
struct ScenarioState {
  // The clock.
  float hour = 0;      ///< 1 to 24, and 25 from the day's last hour step until the calendar rolls.
  float day = 0;       ///< 1 to 30.
  float month = 0;     ///< Any number that was typed, until the calendar brings it into 1 to 12.
  int hour_ticks = 0;  ///< Counts the passes, in threes, up to the next hour step.

  // The precipitation cells.
  PerCell cell_x;
  PerCell cell_y;
  PerCell cell_moisture;  ///< A whole number, which may be negative.
  PerCell cell_temp;
  PerCell cell_storm_countdown;  ///< The hours of growth left to a land storm.

  // The places.
  PerPlace<float> normal_high;
  PerPlace<float> normal_low;
  PerPlace<float> day_high;
  PerPlace<float> current_temp;
  PerPlace<float> day_low;
  PerPlace<int> condition_code;
  PerPlace<float> month_rain;
  PerPlace<float> month_snow;
  // Never reset, these would outgrow the whole numbers of single precision within a lifetime.
  PerPlace<double> running_rain;
  PerPlace<double> running_snow;

  // The home place's day, and its wettest and snowiest days so far.
  float day_rain = 0;
  float day_snow = 0;
  float record_rain = 0;
  float record_rain_month = 0;
  float record_snow = 0;
  float record_snow_month = 0;

  // The low. One that is absent has no marker and no swirl, but it still moves and acts.
  float low_x = 0;
  float low_y = 0;
  bool low_present = false;
  float low_index = 0;       ///< Its power: the moisture around it times the sea's warmth.
  float catchment_half = 0;  ///< How far around it that moisture is gathered.
  float low_wind = 0;        ///< In mph; it follows the low index.
  float swirl_roll = 0;      ///< Drawn for one cell, it decides on a new radius for the next.
  float swirl_radius = 0;

  // The high.
  float high_x = 0;
  float high_y = 0;
  float high_strength = 0;  ///< 1 to 5.

  // The wind, the sea and the front of this pass.
  int wind_dir = 0;
  float wind_speed = 0;
  float sea_temp = 0;
  int sea_follow_count = 0;
  Front front_event = Front::kNone;

  Extremes home;   ///< Of the home place, since the run started.
  Extremes all;    ///< Of all places, since the run started.
  Extremes today;  ///< Of all places, since hour 4.

  // What the user has chosen to see. At most one view is on.
  DisplayMode display_mode = DisplayMode::kRadar;
  bool temp_view_on = false;
  bool month_totals_view_on = false;
  bool running_totals_view_on = false;

  Point cell_position(int cell) const { return {cell_x[cell], cell_y[cell]}; }
  Point low_centre() const { return {low_x, low_y}; }
  Point high_centre() const { return {high_x, high_y}; }

  void move_cell(int cell, Point to) {
    cell_x[cell] = to.x;
    cell_y[cell] = to.y;
  }
  void move_low(Point to) {
    low_x = to.x;
    low_y = to.y;
  }
  void move_high(Point to) {
    high_x = to.x;
    high_y = to.y;
  }
};

}  // namespace veskara
