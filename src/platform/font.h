#pragma once

#include <array>
#include <cstdint>

namespace veskara {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;

/// One byte for each row from the top, with the leftmost pixel in the highest bit.
using Glyph = std::array<std::uint8_t, kGlyphHeight>;

/// The glyph of a code page 437 character; blank if the font lacks it.
const Glyph& glyph_of(char character);

}  // namespace veskara
