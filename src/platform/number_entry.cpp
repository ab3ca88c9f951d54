/*
 * Screens typed characters one at a time, so that the text parses as a finite float or can still
 * grow into one: a character must suit its place, then leave the parsed whole finite.
 */
#include "platform/number_entry.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace veskara {
namespace {

constexpr std::size_t kLongestEntry = 255;
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kExponentMarks = "eE";

bool holds_any(std::string_view text, std::string_view characters) {
  return text.find_first_of(characters) != std::string_view::npos;
}

bool may_follow(std::string_view text, char character) {
  switch (character) {
    case '+':
    case '-':
      return text.empty() || holds_any(text.substr(text.size() - 1), kExponentMarks);
    case '.':
      return !holds_any(text, ".") && !holds_any(text, kExponentMarks);
    case 'e':
    case 'E':
      return holds_any(text, kDigits) && !holds_any(text, kExponentMarks);
    default:
      return '0' <= character && character <= '9';
  }
}

}  // namespace

bool NumberEntry::add(char character) {
  if (text_.size() == kLongestEntry || !may_follow(text_, character)) return false;
  text_.push_back(character);
  // Overflow shows only in the whole text, so the character goes in first and comes out again if
  // need be: after "1e3", a 9 would make 1e39, which parses as infinity.
  if (std::isfinite(value())) return true;
  text_.pop_back();
  return false;
}

bool NumberEntry::take_back() {
  if (text_.empty()) return false;
  text_.pop_back();
  return true;
}

float NumberEntry::value() const { return std::strtof(text_.c_str(), nullptr); }

}  // namespace veskara
