// Little-endian, unpadded fields of a file. The reader and the writer have the same operations, so one
// field list serves both directions:
//
//   void NodeFields(auto& io, auto& node) { io.F64(node.x); io.F64(node.y); io.S16(node.kind); }
//
// A failure is sticky: later operations are harmless, and the caller asks Ok() once at the end.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kalvo {

using Bytes = std::vector<std::uint8_t>;

// Reads fields from bytes that outlive it. A field beyond the end reads as zero and fails the reader.
class ByteReader {
 public:
  static constexpr bool kReading = true;

  explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

  // A whole-number field goes into any integer, bool or enum; an enum is not checked against its values.
  void S8(auto& value) { Whole<std::int8_t>(value); }
  void U8(auto& value) { Whole<std::uint8_t>(value); }
  void S16(auto& value) { Whole<std::int16_t>(value); }
  void U16(auto& value) { Whole<std::uint16_t>(value); }
  void U32(auto& value) { Whole<std::uint32_t>(value); }
  void F32(double& value) { value = std::bit_cast<float>(static_cast<std::uint32_t>(Take(4))); }
  void F64(double& value) { value = std::bit_cast<double>(Take(8)); }
  // As F32 and F64, but NaN and infinity fail the reader.
  void FiniteF32(double& value);
  void FiniteF64(double& value);
  // A cp1251 field of `size` bytes that ends at its first zero, or else before its last byte.
  void Text(std::string& text, std::size_t size);
  // Bytes that must equal `text`.
  void Magic(std::string_view text);
  void Raw(std::span<std::uint8_t> bytes);
  // Passes over unused bytes.
  void Zeros(std::size_t size) { Next(size); }

  // The next `size` bytes, for a reader of their own; empty when there are fewer.
  std::span<const std::uint8_t> Next(std::size_t size);
  // Fails unless `count` records of `record_size` bytes are left: ask before allocating for a count.
  bool CanHold(std::int64_t count, std::size_t record_size);
  std::size_t Remaining() const { return data_.size(); }

  // Fails unless the condition holds; returns Ok().
  bool Require(bool condition) { return ok_ = ok_ && condition; }
  // As Require, for sound bytes that hold a value the program does not take: the file is not damaged, and
  // `why()` says which value and what is allowed. Only the first failure counts; Refusal() keeps its words.
  bool Admit(bool condition, const auto& why) {
    if (ok_ && !condition) {
      refusal_ = why();
      ok_ = false;
    }
    return ok_;
  }
  bool Ok() const { return ok_; }
  // Empty unless the reader stopped at a value that Admit refused.
  const std::string& Refusal() const { return refusal_; }

 private:
  template <class Stored, class T>
  void Whole(T& value) {
    value = static_cast<T>(static_cast<Stored>(Take(sizeof(Stored))));
  }
  std::uint64_t Take(std::size_t size);

  std::span<const std::uint8_t> data_;
  bool ok_ = true;
  std::string refusal_;
};

// Collects fields. A value that its field cannot hold fails the writer.
class ByteWriter {
 public:
  static constexpr bool kReading = false;

  void S8(auto value) { Whole<std::int8_t>(static_cast<std::int64_t>(value)); }
  void U8(auto value) { Whole<std::uint8_t>(static_cast<std::int64_t>(value)); }
  void S16(auto value) { Whole<std::int16_t>(static_cast<std::int64_t>(value)); }
  void U16(auto value) { Whole<std::uint16_t>(static_cast<std::int64_t>(value)); }
  void U32(auto value) { Whole<std::uint32_t>(static_cast<std::int64_t>(value)); }
  void F32(double value) { Put(std::bit_cast<std::uint32_t>(static_cast<float>(value)), 4); }
  void F64(double value) { Put(std::bit_cast<std::uint64_t>(value), 8); }
  // These fail on what the reader would refuse, so that no file is written that cannot be loaded.
  void FiniteF32(double value);
  void FiniteF64(double value);
  // At most size - 1 characters in cp1251, then zeros.
  void Text(std::string_view text, std::size_t size);
  void Magic(std::string_view text);
  void Raw(std::span<const std::uint8_t> bytes) { data_.insert(data_.end(), bytes.begin(), bytes.end()); }
  void Zeros(std::size_t size) { data_.resize(data_.size() + size); }

  bool Require(bool condition) { return ok_ = ok_ && condition; }
  // What the reader would refuse is not written either.
  bool Admit(bool condition, const auto&) { return Require(condition); }
  bool Ok() const { return ok_; }
  const Bytes& Data() const { return data_; }

 private:
  template <class Stored>
  void Whole(std::int64_t value) {
    Require(std::in_range<Stored>(value));
    Put(static_cast<std::uint64_t>(value), sizeof(Stored));
  }
  void Put(std::uint64_t bits, std::size_t size);

  Bytes data_;
  bool ok_ = true;
};

}  // namespace kalvo
