/*
 * Supplies the normal high and low of each place for the current month. Two constant tables hold a
 * row for each month and a column for each place, both counted from 1, and the function copies one
 * row of each into the state. The copies do not follow the month by themselves: after state.month
 * changes they stay as they are until the function is called again.
 */
#include "normals/normals.h"

#include <cmath>

namespace veskara {
namespace {

using Climate = Table<Table<float, 1, kPlaceCount>, 1, 12>;

// clang-format off
constexpr Climate kNormalHighs{{{
    //  1    2    3    4    5    6    7    8    9   10   11   12   13   14
    {{ 64,  62,  41,  58,  63,  63,  60,  58,  56,  62,  65,  44,  58,  60}},  // January
    {{ 66,  64,  43,  61,  66,  66,  62,  60,  58,  65,  67,  47,  62,  64}},  // February
    {{ 70,  67,  46,  64,  70,  70,  68,  65,  61,  69,  71,  51,  67,  70}},  // March
    {{ 74,  71,  51,  70,  74,  74,  73,  70,  68,  75,  76,  56,  77,  79}},  // April
    {{ 77,  75,  57,  76,  79,  78,  78,  78,  75,  81,  81,  62,  86,  88}},  // May
    {{ 81,  79,  63,  82,  84,  82,  84,  85,  83,  86,  84,  69,  94,  96}},  // June
    {{ 84,  81,  69,  90,  89,  83,  89,  91,  89,  92,  86,  73,  99, 101}},  // July
    {{ 86,  82,  71,  95,  92,  83,  91,  94,  93,  96,  86,  75, 101, 103}},  // August
    {{ 83,  80,  70,  93,  90,  82,  86,  90,  91,  93,  83,  72,  95, 100}},  // September
    {{ 78,  76,  67,  86,  85,  79,  82,  82,  85,  86,  78,  68,  86,  89}},  // October
    {{ 73,  70,  59,  79,  78,  73,  76,  72,  75,  78,  72,  61,  77,  79}},  // November
    {{ 68,  65,  50,  69,  69,  67,  67,  64,  65,  70,  68,  52,  68,  69}},  // December
}}};

// The columns must keep the order of kNormalHighs, since one place number reads both tables.
constexpr Climate kNormalLows{{{
    //  1    2    3    4    5    6    7    8    9   10   11   12   13   14
    {{ 46,  48,  18,  39,  45,  47,  44,  38,  34,  40,  48,  20,  39,  40}},  // January
    {{ 47,  50,  19,  40,  47,  49,  46,  39,  35,  42,  50,  22,  41,  42}},  // February
    {{ 49,  53,  21,  42,  49,  52,  49,  42,  37,  44,  53,  24,  44,  45}},  // March
    {{ 52,  55,  24,  45,  51,  55,  52,  45,  40,  47,  56,  27,  48,  49}},  // April
    {{ 54,  59,  29,  49,  54,  58,  55,  49,  44,  50,  59,  31,  53,  54}},  // May
    {{ 57,  62,  34,  52,  57,  60,  57,  52,  48,  53,  61,  35,  57,  59}},  // June
    {{ 60,  64,  38,  56,  61,  62,  59,  56,  53,  56,  62,  38,  60,  61}},  // July
    {{ 63,  66,  44,  58,  64,  63,  60,  60,  56,  58,  60,  40,  61,  63}},  // August
    {{ 61,  64,  43,  57,  62,  63,  57,  58,  54,  56,  58,  39,  58,  60}},  // September
    {{ 57,  61,  40,  52,  58,  60,  55,  54,  50,  52,  55,  36,  53,  55}},  // October
    {{ 53,  55,  34,  47,  53,  55,  52,  49,  45,  48,  52,  32,  48,  50}},  // November
    {{ 49,  50,  26,  43,  48,  50,  48,  43,  39,  44,  49,  28,  43,  45}},  // December
}}};
// clang-format on

}  // namespace

void fill_monthly_normals(ScenarioState& state) {
  const float month = state.month;
  // The month is a float, so it is checked before it serves as an index: 0, 13 and 6.5 are all
  // turned away. So is NaN, which passes the two range tests but is unequal to its own floor.
  if (month < 1 || month > 12 || month != std::floor(month)) return;

  // In month 7, for instance, place 3 gets a normal high of 69 and a normal low of 38.
  for (int place = 1; place <= kPlaceCount; ++place) {
    state.normal_high[place] = kNormalHighs[month][place];
    state.normal_low[place] = kNormalLows[month][place];
  }
}

}  // namespace veskara
