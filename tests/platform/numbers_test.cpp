/*
 * Pins down the number handling with tables of inputs and exact results: printing, typing, random
 * draws, subscripts and the clock. The cases sit on the edges where rounding or a limit changes
 * the outcome. Each test builds its own objects.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <utility>

#include "platform/number_entry.h"
#include "platform/number_text.h"
#include "platform/random.h"
#include "platform/table.h"
#include "platform/time_of_day.h"

namespace veskara {
namespace {

TEST(NumberText, HasSevenDigitsInThePlainOrTheExponentForm) {
  for (const auto& [value, text] : std::initializer_list<std::pair<float, const char*>>{
           {0, " 0"},
           {-0.0F, " 0"},
           {1200, " 1200"},
           {-0.5, "-.5"},
           {0.002F, " .002"},
           {1.298F, " 1.298"},
           {12345.678F, " 12345.68"},
           {9999999, " 9999999"},
           {1e7, " 1E+07"},
           {-12345678, "-1.234568E+07"},
           {1e-7F, " .0000001"},
           {1.5e-7F, " 1.5E-07"},
           {0.01234567F, " 1.234567E-02"},
           {0.99999999F, " 1"},
           {std::numeric_limits<float>::max(), " 3.402823E+38"},
       }) {
    EXPECT_EQ(number_to_text(value), text);
  }
}

// A character is refused if the text with it could not lead to a finite number. In "1e39" the 9
// would pass the largest float, so 1e3 remains; 38 nines fit and a 39th does not. Length ends at
// 255 characters.
TEST(NumberEntry, KeepsOnlyWhatCanBecomeAFiniteNumber) {
  struct Case {
    std::string typed;
    std::string kept;
    float value;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"", "", 0},
           {"-", "-", 0},
           {".e", ".", 0},
           {"1e-", "1e-", 1},
           {"+-2.5.0", "+2.50", 2.5},
           {"e1 x,2-", "12", 12},
           {"1E+2.e0", "1E+20", 1e20F},
           {"inf nan 0x1", "01", 1},
           {"1e39", "1e3", 1000},
           {"1e-999", "1e-999", 0},
           {std::string(50, '9'), std::string(38, '9'), 1e38F},
           {std::string(300, '0'), std::string(255, '0'), 0},
       }) {
    NumberEntry entry;
    std::string kept;
    for (const char character : c.typed) {
      if (entry.add(character)) kept += character;
    }
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(entry.value(), c.value) << c.typed;
  }
}

TEST(Random, SeedingKeepsTheLowByteOfTheState) {
  Random random;
  EXPECT_EQ(random.random_draw_next(), 11837123.0F / 16777216);  // 0xB49EC3
  // The halves of that word, 0x40E5 and 0x1800, combine by exclusive or to 0x58E5, which stands
  // above the kept low byte 0xC3.
  random.seed_random(43200);                                     // 0x40E51800 as a double
  EXPECT_EQ(random.state(), 0x58E5C3U);
}

// Each new Random starts with the same draw, about 0.7055. Times -100 that is -70.55, which goes
// down to -71 where truncation would give -70.
TEST(Random, WholeAmountsRoundDownAlsoForANegativeOrEmptyRange) {
  for (const auto& [range, whole] : {std::pair{100.0F, 70.0F}, {-100, -71}, {0, 0}}) {
    EXPECT_EQ(Random().random_whole(range), whole);
  }
}

// Rounding comes before the check: 4.5 becomes 4 and is allowed, while 0.5 becomes 0 and is below
// the first subscript.
TEST(Table, RoundsSubscriptsToEvenAndChecksBothBounds) {
  const Table<int, 1, 4> table{{10, 20, 30, 40}};
  EXPECT_EQ(table[1.5F], 20);
  EXPECT_EQ(table[2.5F], 20);
  EXPECT_EQ(table[4.5F], 40);
  for (const float subscript : {0.5F, 5.0F, -1e30F, std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_THROW(table[subscript], RunTimeError) << subscript;
  }
}

TEST(TimeOfDay, IsLocalAndCountsInTicks) {
  using namespace std::chrono_literals;
  // POSIX counts offsets westward, so -2 means two hours ahead of UTC, and tzset() makes the C
  // library take up the change.
  setenv("TZ", "EAST-2", 1);
  tzset();
  // 01:00:00.1 on the next local day, which is 1.82 ticks past the hour.
  const std::chrono::system_clock::time_point now(23h + 100ms);
  EXPECT_FLOAT_EQ(seconds_since_midnight(now), 3600 + 2 / 18.2F);
}

}  // namespace
}  // namespace veskara
