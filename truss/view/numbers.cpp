// Rounding and number formats.
#include "truss/view/numbers.h"

#include <algorithm>
#include <cmath>

#include "platform/system/text.h"

namespace kalvo::truss {

// Rounds numbers to steps and turns them into text, without any shared state. DecimalExponent
// shifts the point until the mantissa fits, so 250 becomes 0.25 with exponent 3. DecimalsOf and
// FormatForValue count characters in "%f" text, so they see six decimals at most; ShortText prints
// with the format that FormatForValue chooses.
DecimalParts DecimalExponent(double value) {
  DecimalParts parts{0, value};
  if (value == 0 || !std::isfinite(value)) return parts;
  for (; std::abs(parts.mantissa) >= 1; ++parts.exponent) parts.mantissa /= 10;
  for (; std::abs(parts.mantissa) < 0.1; --parts.exponent) parts.mantissa *= 10;
  return parts;
}

double SnapToGrid(double step, double value) {
  // Subtracting a half and rounding up sends ties towards zero: with step 10, 15 gives 10 and 16
  // gives 20. The sign is put back afterwards, so negative values mirror positive ones.
  const double steps = std::ceil(std::abs(value) / step - 0.5);
  return steps == 0 ? 0 : std::copysign(steps * step, value);
}

double RoundDownToStep(double value, double step) {
  // Steps count up from the whole number below, for negative values too: -0.3 with step 0.25
  // starts at -1, takes two steps and gives -0.5.
  const double whole = std::floor(value);
  return whole + step * std::floor((value - whole) / step);
}

int DecimalsOf(double value) {
  const std::string text = Format("%f", value - std::trunc(value));
  // 2.25 leaves "0.250000" and gives 2. For a whole number the search stops at the point itself
  // and gives 0.
  return static_cast<int>(text.find_last_not_of('0') - text.find('.'));
}

std::string FixedText(double value, int decimals) {
  const std::string text = Format("%1.*f", decimals, value);
  // Text made only of zeros, point and sign is printed again from 0.0, so -0.04 with one decimal
  // gives "0.0", not "-0.0".
  return text.find_first_not_of("-0.") == std::string::npos ? Format("%1.*f", decimals, 0.0) : text;
}

std::string FixedFormat(int decimals) { return Format("%%1.%uf", static_cast<unsigned>(decimals)); }

std::string FormatForValue(double value) {
  const std::string text = Format("%f", value);
  const size_t point = text.find('.');  // a sign counts as a digit
  if (value == std::trunc(value) || point >= 3) return FixedFormat(0);
  // For 12.34 the point is at index 2, which leaves two decimals.
  if (std::abs(value) >= 1) return FixedFormat(static_cast<int>(4 - point));
  const size_t first_digit = text.find_first_not_of('0', point + 1);
  if (first_digit == std::string::npos) return FixedFormat(0);
  // Keeps two digits after the first that is not zero: 0.01234 gets four decimals and shows as
  // 0.0123.
  return FixedFormat(static_cast<int>(std::min(first_digit + 2, text.size() - 1) - point));
}

std::string ShortText(double value) {
  const std::string text = Format(FormatForValue(value).c_str(), value);
  return text == "-0" ? "0" : text;
}

std::string MakeCoordinateFormat(int decimals) {
  const auto digits = static_cast<unsigned>(decimals);
  return Format("X: %%1.%uf   Y: %%1.%uf", digits, digits);
}

}  // namespace kalvo::truss
