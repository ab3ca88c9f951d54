#pragma once

#include <string>

namespace veskara {

/// A blank or a minus sign, then at most 7 significant digits: " 12", "-.5", " 1.5E+10".
/// The text is always short enough to be held without allocation.
std::string number_to_text(float value);

/// A number as it is printed: its text and one blank.
inline std::string printed_number(float value) { return number_to_text(value) + ' '; }

}  // namespace veskara
