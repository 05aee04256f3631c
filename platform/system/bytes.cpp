// The byte reader and writer.
#include "platform/system/bytes.h"

#include <algorithm>
#include <cmath>

#include "platform/system/text.h"

namespace kalvo {

std::span<const std::uint8_t> ByteReader::Next(std::size_t size) {
  // After any failure Require() is false whatever the size, so later reads get an empty span and
  // Take() gives 0.
  if (!Require(size <= data_.size())) {
    data_ = {};
    return {};
  }
  const auto bytes = data_.first(size);
  data_ = data_.subspan(size);
  return bytes;
}

std::uint64_t ByteReader::Take(std::size_t size) {
  std::uint64_t bits = 0;
  int shift = 0;
  for (const std::uint64_t byte : Next(size)) {
    // The lowest byte comes first: 34 12 in the file gives 0x1234. The byte is already 64 bits
    // wide, so shifts up to 56 keep its bits.
    bits |= byte << shift;
    shift += 8;
  }
  return bits;
}

void ByteReader::FiniteF32(double& value) {
  F32(value);
  if (!Require(std::isfinite(value))) value = 0;
}

void ByteReader::FiniteF64(double& value) {
  F64(value);
  if (!Require(std::isfinite(value))) value = 0;
}

void ByteReader::Text(std::string& text, std::size_t size) {
  const auto field = Next(size);
  // The last byte is never searched or taken: a field of four bytes "ABCD" reads as "ABC".
  const auto last = field.empty() ? field.end() : field.end() - 1;
  text = FromCp1251(std::string(field.begin(), std::find(field.begin(), last, 0)));
}

void ByteReader::Magic(std::string_view text) {
  const auto field = Next(text.size());
  Require(std::string(field.begin(), field.end()) == text);
}

void ByteReader::Raw(std::span<std::uint8_t> bytes) {
  // After a short read the caller finds zeros, not old contents.
  std::ranges::fill(bytes, 0);
  std::ranges::copy(Next(bytes.size()), bytes.begin());
}

bool ByteReader::CanHold(std::int64_t count, std::size_t record_size) {
  // Dividing avoids the overflow that count * record_size could have: with 10 bytes left and
  // records of 4, two fit and three fail. The sign is tested before the cast.
  return Require(count >= 0 &&
                 static_cast<std::size_t>(count) <= Remaining() / std::max<std::size_t>(record_size, 1));
}

void ByteWriter::Magic(std::string_view text) {
  for (char letter : text) U8(static_cast<unsigned char>(letter));
}

void ByteWriter::Put(std::uint64_t bits, std::size_t size) {
  for (; size > 0; --size, bits >>= 8) data_.push_back(static_cast<std::uint8_t>(bits));
}

void ByteWriter::FiniteF32(double value) {
  // The test is on the float, since 1e300 is finite as a double but infinite once narrowed.
  Require(std::isfinite(static_cast<float>(value)));
  F32(value);
}

void ByteWriter::FiniteF64(double value) {
  Require(std::isfinite(value));
  F64(value);
}

void ByteWriter::Text(std::string_view text, std::size_t size) {
  // The size must be at least 1. With size 4, "ABCDE" is written as "ABC" and one zero.
  const std::string field = ToCp1251(text).substr(0, size - 1);
  Magic(field);
  Zeros(size - field.size());
}

}  // namespace kalvo
