#pragma once

#include <optional>

#include "platform/run_time_error.h"
#include "platform/screen.h"

namespace veskara {

enum class Answer { kYes, kNo };

/// Draws the Yes/No box that reports `error` in the step on `line`.
void draw_error_box(const RunTimeError& error, int line, Screen& screen);

/// The answer that a click at `point` gives, if it hits a button.
std::optional<Answer> answer_of_click(Point point);

/// The answer that a key gives: Y or N, in either case.
std::optional<Answer> answer_of_key(char character);

}  // namespace veskara
