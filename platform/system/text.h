// Text and numbers. All text in memory is UTF-8; numbers have a decimal point in every locale.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kalvo {

// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* pattern, ...);

// The number that the whole text spells, blanks around it aside. A decimal comma reads as a point;
// "nan", "inf" and what overflows a double are not numbers.
std::optional<double> ParseNumber(std::string_view text);
// Where a text that spells a number lies beyond what a double holds: 1 above it, -1 nearer to 0 than it
// reaches (but not 0), and 0 for any other text.
int BeyondDouble(std::string_view text);
// As ParseNumber, for a number without a fraction that an int can hold.
std::optional<int> ParseInteger(std::string_view text);

// The shortest decimal that reads back as the very value, as a file holds it: 5 gives "5", the double
// just below it "4.999999999999999", 300000 "300000" and 1e-300 "1e-300".
std::string ExactDecimal(double value);
// The same for a 32-bit number: the float nearest to 0.1 gives "0.1".
std::string ExactDecimal(float value);

// What cp1251 cannot hold becomes "?".
std::string ToCp1251(std::string_view utf8);
std::string FromCp1251(std::string_view cp1251);

std::string ToLower(std::string_view text);
std::string_view Trimmed(std::string_view text);
// Counted in characters, not bytes.
std::string FirstCharacters(std::string_view text, std::size_t count);

// A menu text without its mnemonic mark, ellipsis and shortcut: "&Сетка...\tCtrl+G" gives "Сетка".
std::string PlainLabel(std::string_view text);

}  // namespace kalvo
