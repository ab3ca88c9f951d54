/*
 * Converts a float by way of its decimal digits and exponent. Zero, infinities and not-a-numbers
 * are answered first, because to_decimal needs a finite, non-zero value. The places the digits
 * would take then decide between the plain and the exponent form.
 */
#include "platform/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace veskara {
namespace {

constexpr int kSignificantDigits = 7;

// The value d.ddd times 10 to the `exponent`, without trailing zeros.
struct Decimal {
  std::string digits;
  int exponent = 0;

  int digit_count() const { return static_cast<int>(digits.size()); }
};

Decimal to_decimal(float magnitude) {
  // Two exponent digits are enough for any finite float, so the exponent's sign is at index 9 and
  // its digits at 10 and 11.
  std::array<char, sizeof "d.dddddde+dd"> text{};
  std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::scientific,
                kSignificantDigits - 1);

  Decimal decimal{.digits = {text.data(), sizeof "d.dddddd" - 1}};
  decimal.digits.erase(1, 1);
  decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
  const int exponent = (text[10] - '0') * 10 + (text[11] - '0');
  decimal.exponent = text[9] == '-' ? -exponent : exponent;
  return decimal;
}

std::string plain_form(Decimal decimal) {
  const int whole_digits = decimal.exponent + 1;
  if (whole_digits <= 0) return '.' + std::string(-whole_digits, '0') + decimal.digits;
  if (whole_digits < decimal.digit_count()) return decimal.digits.insert(whole_digits, 1, '.');
  return decimal.digits.append(whole_digits - decimal.digit_count(), '0');
}

std::string exponent_form(Decimal decimal) {
  if (decimal.digit_count() > 1) decimal.digits.insert(1, 1, '.');
  const int size = std::abs(decimal.exponent);
  return decimal.digits + (decimal.exponent < 0 ? "E-" : "E+") + (size < 10 ? "0" : "") +
         std::to_string(size);
}

}  // namespace

std::string number_to_text(float value) {
  const char sign = value < 0 ? '-' : ' ';
  if (value == 0) return " 0";
  if (!std::isfinite(value)) return sign + std::string(std::isnan(value) ? "NaN" : "Inf");

  const Decimal decimal = to_decimal(std::abs(value));
  // Plain form takes at most seven digits on either side of the point: .012 stays plain, while
  // .01234567 needs eight places and becomes 1.234567E-02.
  const bool plain = decimal.exponent <= 6 && decimal.exponent - decimal.digit_count() >= -8;
  return sign + (plain ? plain_form(decimal) : exponent_form(decimal));
}

}  // namespace veskara
