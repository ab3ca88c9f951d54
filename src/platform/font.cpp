#include "platform/font.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace veskara {
namespace {

using namespace std::string_view_literals;

// A PSF 1 console font: a header, the glyphs, and then for each glyph the characters it stands
// for, as 16-bit Unicode values closed by an end mark.
// NOLINTNEXTLINE(modernize-avoid-c-arrays): the file sets the size
constexpr std::uint8_t kFontFile[] = {
#include "font_file.inc"
};
constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kGlyphCount = (kFontFile[2] & 1) != 0 ? 512 : 256;
constexpr std::size_t kUnicodeTableStart = kHeaderSize + kGlyphCount * kGlyphHeight;
constexpr char16_t kEndOfGlyph = 0xFFFF;
constexpr char16_t kStartOfSequences = 0xFFFE;  // Combined characters, of no use here.
static_assert(sizeof kFontFile > kUnicodeTableStart, "the font file is cut short");

constexpr std::u16string_view kCodePage437 =
    u"\0☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    u" !\"#$%&'()*+,-./0123456789:;<=>?"
    u"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    u"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0"sv;

using Font = std::array<Glyph, 256>;
static_assert(kCodePage437.size() == std::tuple_size_v<Font>);

Font read_font() {
  Font font{};
  std::size_t glyph = 0;
  bool in_sequences = false;
  for (auto at = kUnicodeTableStart; at + 1 < sizeof kFontFile && glyph < kGlyphCount; at += 2) {
    const auto unicode = static_cast<char16_t>(kFontFile[at] | kFontFile[at + 1] << 8);
    const std::size_t code = kCodePage437.find(unicode);
    if (unicode == kEndOfGlyph) {
      ++glyph;
      in_sequences = false;
    } else if (unicode == kStartOfSequences) {
      in_sequences = true;
    } else if (!in_sequences && code != std::u16string_view::npos) {
      std::copy_n(&kFontFile[kHeaderSize + glyph * kGlyphHeight], kGlyphHeight, font[code].begin());
    }
  }
  return font;
}

}  // namespace

const Glyph& glyph_of(char character) {
  static const Font font = read_font();
  return font[static_cast<unsigned char>(character)];
}

}  // namespace veskara
