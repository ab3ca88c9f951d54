#pragma once

#include "platform/random.h"
#include "platform/screen.h"
#include "scenario/state.h"

namespace veskara {

/// Decides whether a front passes in this pass. Only a daily update in the same pass feels it.
void roll_front(ScenarioState& state, Random& random);

/// At hour 4, works out every place's new day high, which wet cells overhead then hold down.
void daily_high_update(ScenarioState& state, Random& random, Screen& screen);

/// At hour 17, works out every place's new day low.
void nightly_low_update(ScenarioState& state, Random& random, Screen& screen);

}  // namespace veskara
