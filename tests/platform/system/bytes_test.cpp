// The byte reader and writer.
#include "platform/system/bytes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/damage.h"

namespace kalvo {
namespace {

struct Record {
  int count = 0;
  double length = 0;
  std::string name;
  bool operator==(const Record&) const = default;
};

// One list serves both directions: io is a writer or a reader, and record is const when written.
// The order of calls is the layout, 2 + 2 + 4 + 4 = 12 bytes, so a change here also changes
// kStored.
void RecordFields(auto& io, auto& record) {
  io.Magic("KX");
  io.S16(record.count);
  io.FiniteF32(record.length);
  io.Text(record.name, 4);
}

const Bytes kStored = {'K', 'X', 0xFE, 0xFF, 0, 0, 0xC0, 0x3F, 0xC2, 0xE0, 0xEB, 0};

TEST(Bytes, OneFieldListWritesAndReadsLittleEndian) {
  ByteWriter writer;
  // 1.5 is exact as a 32-bit float, so the loaded record can be compared with ==.
  const Record record{-2, 1.5, "Валы"};
  RecordFields(writer, record);
  EXPECT_EQ(writer.Data(), kStored);

  ByteReader reader(kStored);
  Record loaded;
  RecordFields(reader, loaded);
  EXPECT_TRUE(reader.Ok());
  EXPECT_EQ(loaded, (Record{-2, 1.5, "Вал"}));
}

TEST(Bytes, ShortDataAndImpossibleCountsFailTheReader) {
  ForEachTruncation(kStored, [](const Bytes& cut) {
    ByteReader reader(cut);
    Record record;
    RecordFields(reader, record);
    EXPECT_FALSE(reader.Ok()) << cut.size();
  });
  // Three items of 4 bytes fill the 12 bytes exactly; a fourth would need 16.
  EXPECT_TRUE(ByteReader(kStored).CanHold(3, 4));
  EXPECT_FALSE(ByteReader(kStored).CanHold(4, 4));
  EXPECT_FALSE(ByteReader(kStored).CanHold(-1, 4));
}

// Sound bytes with a value that the program does not take are told from damage by their words.
TEST(Bytes, ARefusedValueKeepsItsWordsAndDamageComesFirst) {
  const auto read = [](const Bytes& bytes) {
    ByteReader reader(bytes);
    Record record;
    RecordFields(reader, record);
    // For kStored both conditions fail, with count -2 and length 1.5, and the words of the first
    // are kept.
    reader.Admit(record.count > 0, [&] { return "count " + std::to_string(record.count); });
    reader.Admit(record.length < 1, [] { return std::string("length"); });
    return std::pair(reader.Ok(), reader.Refusal());
  };
  EXPECT_EQ(read(kStored), std::pair(false, std::string("count -2")));
  // One byte short, the data counts as damaged. The refusal stays empty although the count was
  // read and is still -2.
  EXPECT_EQ(read(Bytes(kStored.begin(), kStored.end() - 1)), std::pair(false, std::string()));

  ByteWriter writer;
  writer.Admit(false, [] { return std::string("not asked"); });
  EXPECT_FALSE(writer.Ok());
}

TEST(Bytes, WhatAFieldCannotHoldFailsTheWriter) {
  // 32768 is one more than a signed 16-bit field holds, 1e39 is beyond the largest 32-bit float,
  // about 3.4e38, and NAN is not finite.
  for (const Record& record : {Record{32768, 1}, Record{1, 1e39}, Record{1, NAN}}) {
    ByteWriter writer;
    RecordFields(writer, record);
    EXPECT_FALSE(writer.Ok());
  }
}

}  // namespace
}  // namespace kalvo
