/*
 * Fills the normals for month 8, then gives the same state fractional and out-of-range months,
 * which must leave those figures standing.
 */
#include "normals/normals.h"

#include <gtest/gtest.h>

namespace veskara {
namespace {

TEST(Normals, OnlyAWholeMonthFromOneToTwelveChangesThem) {
  ScenarioState state;
  for (const float month : {8.0F, 0.0F, 2.5F, 13.0F, -1.0F, 1e30F}) {
    state.month = month;
    fill_monthly_normals(state);
    EXPECT_EQ(state.normal_high[14], 103) << month;
    EXPECT_EQ(state.normal_low[kHome], 63) << month;
  }
}

}  // namespace
}  // namespace veskara
