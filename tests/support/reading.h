#pragma once

#include <string>

#include "platform/screen.h"

namespace veskara {

/// What `read_text` gives for a cell that holds no character, or one that has been drawn over.
inline constexpr char kUnreadable = '~';

inline Colour pixel_at(const Picture& picture, int x, int y) {
  return picture.at(y * kPageWidth + x);
}

/// How many pixels have `colour`.
int count_of(const Picture& picture, Colour colour);

/// Reads `length` characters back from the pixels.
std::string read_text(const Picture& picture, TextCell start, int length);

/// The colour of the character in `cell`; black if the cell is blank.
Colour ink_at(const Picture& picture, TextCell cell);

}  // namespace veskara
