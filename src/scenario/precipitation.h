#pragma once

#include "platform/table.h"

namespace veskara {

/// One value for each intensity of rain or snow, 0 to 6.
template <typename Value>
using ByIntensity = Table<Value, 0, 6>;

/// The moisture classes: a cell reaches an intensity when its moisture is above these.
inline constexpr ByIntensity<float> kMoistureAbove{{4, 7, 10, 15, 23, 27, 34}};

constexpr bool precipitates(float moisture) { return moisture > kMoistureAbove[0]; }

/// The intensity of a cell that precipitates.
constexpr int intensity_of(float moisture) {
  int intensity = 0;
  while (intensity < 6 && moisture > kMoistureAbove[intensity + 1]) {
    ++intensity;
  }
  return intensity;
}

// A condition code is a place's weather in one pass: clear, a count of clouds, or the code of rain
// or of snow plus the intensity.
inline constexpr int kClear = 0;
inline constexpr int kMostClouds = 499;
inline constexpr int kRain = 500;
inline constexpr int kSnow = 1500;

constexpr bool is_rain(int code) { return kRain <= code && code < kSnow; }
constexpr bool is_snow(int code) { return kSnow <= code; }

/// The thousandths of rain that fall in one pass under a condition code.
constexpr float rain_amount(int code) {
  constexpr ByIntensity<float> kAmounts{{2, 7, 15, 33, 48, 70, 99}};
  return is_rain(code) ? kAmounts[code - kRain] : 0;
}

/// The thousandths of snow that fall in one pass under a condition code.
constexpr float snow_amount(int code) {
  constexpr ByIntensity<float> kAmounts{{30, 59, 117, 233, 443, 675, 950}};
  return is_snow(code) ? kAmounts[code - kSnow] : 0;
}

/// An amount in thousandths as it is shown.
template <typename Amount>
constexpr float shown_amount(Amount thousandths) {
  return static_cast<float>(thousandths / 1000);
}

}  // namespace veskara
