// Locale-proof number text, cp1251 and small string operations.
#include "platform/system/text.h"

#include <locale.h>
#include <stdlib.h>
#include <QList>
#include <QString>
#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace kalvo {
namespace {

// Bytes 0x80..0xBF of cp1251; 0xC0..0xFF are А..я in order. 0x98 is unassigned.
constexpr std::u16string_view kCp1251Signs =
    u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\u0098™љ›њќћџ\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї";
// FromCp1251 indexes this table with byte - 0x80 unchecked, and Cp1251Byte turns a position back
// into a byte, so each sign must keep its place.
static_assert(kCp1251Signs.size() == 64);

// Б lies one after А and gives 0xC1; Ё is outside that run, is found at position 40 of the table
// and gives 0xA8.
char Cp1251Byte(char32_t character) {
  if (character < 0x80) return static_cast<char>(character);
  if (character >= u'А' && character <= u'я') return static_cast<char>(character - u'А' + 0xC0);
  const auto sign = std::ranges::find(kCp1251Signs, character);
  return sign == kCp1251Signs.end() ? '?' : static_cast<char>(sign - kCp1251Signs.begin() + 0x80);
}

// In UTF-8 the bytes that continue a character have the form 10xxxxxx; the others begin one.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

std::string Format(const char* pattern, ...) {
  // Made once and kept. uselocale affects the calling thread alone, and the previous locale is put
  // back before returning.
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
  const locale_t previous = uselocale(c_locale);
  std::va_list arguments;
  va_start(arguments, pattern);
  // The first pass only measures. It uses up the argument list, which is why the list is started
  // again for the second; a failure's negative length becomes an empty text.
  std::string text(std::max(0, std::vsnprintf(nullptr, 0, pattern, arguments)), '\0');
  va_end(arguments);
  va_start(arguments, pattern);
  std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
  va_end(arguments);
  uselocale(previous);
  return text;
}

namespace {

struct ReadDigits {
  double value = 0;
  // Stays an error unless the digits were read to their very end, so "12 kg" is no number.
  std::errc error = std::errc::invalid_argument;
};

// The whole text read as digits, with a decimal comma and a leading plus.
ReadDigits ReadWhole(std::string_view text) {
  std::string digits(Trimmed(text));
  std::ranges::replace(digits, ',', '.');
  // from_chars takes no leading plus. "+-5" keeps its plus and is thereby refused instead of being
  // read as -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
  ReadDigits read;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, read.value);
  if (stop == end) read.error = error;
  // from_chars leaves the value as it was beyond a double's range; strtod tells which way it went, in the
  // C locale, since under a Russian one it would stop at the point.
  static const locale_t c_numbers = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
  if (read.error == std::errc::result_out_of_range) read.value = strtod_l(digits.c_str(), nullptr, c_numbers);
  return read;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  const ReadDigits read = ReadWhole(text);
  // from_chars accepts "inf" and "nan" without an error, hence the second test.
  if (read.error != std::errc() || !std::isfinite(read.value)) return std::nullopt;
  return read.value;
}

int BeyondDouble(std::string_view text) {
  const ReadDigits read = ReadWhole(text);
  if (read.error != std::errc::result_out_of_range) return 0;
  // 1e400 comes back from strtod as infinity and gives 1; 1e-400 does not and gives -1.
  return std::isinf(read.value) ? 1 : -1;
}

std::optional<int> ParseInteger(std::string_view text) {
  const auto value = ParseNumber(text);
  // The range is tested before the cast, which is undefined for a double that an int cannot hold.
  // "2e5" passes as 200000, "2.5" does not.
  if (!value || *value != std::trunc(*value) || std::abs(*value) > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*value);
}

std::string ToCp1251(std::string_view utf8) {
  std::string bytes;
  // Goes by whole code points, so a character that takes two UTF-16 units becomes one "?" and not
  // two.
  for (const char32_t character : QString::fromUtf8(utf8).toUcs4()) bytes += Cp1251Byte(character);
  return bytes;
}

std::string FromCp1251(std::string_view cp1251) {
  QString text;
  for (const unsigned char byte : cp1251) {
    text += QChar(byte < 0x80 ? byte : byte < 0xC0 ? kCp1251Signs[byte - 0x80] : u'А' + (byte - 0xC0));
  }
  return text.toStdString();
}

namespace {

// Works in the caller's own type: 0.1 as a float, widened to double first, would come out as
// 0.10000000149011612.
template <class Number>
std::string ShortestText(Number value) {
  // Without an exponent where that reads best: 300000 and not "3e+05".
  const double size = std::abs(value);
  // Zero is named apart because it lies below the lower bound and would otherwise get an exponent.
  const bool plain = size == 0 || (size >= 1e-4 && size < 1e16);
  char text[400];
  const auto [end, error] = std::to_chars(std::begin(text), std::end(text), value,
                                          plain ? std::chars_format::fixed : std::chars_format::scientific);
  return std::string(text, end);
}

}  // namespace

std::string ExactDecimal(double value) { return ShortestText(value); }
std::string ExactDecimal(float value) { return ShortestText(value); }

std::string ToLower(std::string_view text) { return QString::fromUtf8(text).toLower().toStdString(); }

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
  // Continuation bytes never reach the countdown. With a count of 1, "аб" passes both bytes of а
  // and stops at the first of б; a shorter text is returned whole.
  const auto end =
      std::ranges::find_if(text, [&](char byte) { return StartsCharacter(byte) && count-- == 0; });
  return {text.begin(), end};
}

std::string PlainLabel(std::string_view text) {
  std::string label(Trimmed(text.substr(0, text.find('\t'))));
  std::erase(label, '&');
  // Takes the dots together with blanks before them, but only from two dots on, so that an
  // abbreviation keeps its single one.
  if (label.ends_with("..")) label.erase(label.find_last_not_of(". ") + 1);
  return label;
}

}  // namespace kalvo
