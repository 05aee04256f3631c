// The layout of the archive, its round trip, and damaged files.
#include "bearing/model/archive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "bearing/calc/calculation.h"
#include "bearing/calc/spread.h"
#include "bearing/model/input_checks.h"
#include "tests/bearing/reference_cases.h"
#include "tests/support/damage.h"

namespace kalvo::bearing {
namespace {

Document Solved(Document document) {
  RandomSequence random = NewSpreadSequence();
  Progress progress;
  Calculate(document, random, progress);
  return document;
}

Document WithTwoPointOil(Document document) {
  document.oil = {OilMode::kTwoPoints, 0, 40, 0.05, 80, 0.01, 1900, 880};
  return document;
}

double DoubleAt(const Bytes& data, size_t offset) {
  double value;
  std::memcpy(&value, &data.at(offset), sizeof value);
  return value;
}

TEST(BearingArchive, FieldsLieAtTheirOffsets) {
  const Document document = Solved(FluidCase());
  const Bytes data = WriteBearingArchive(document);
  EXPECT_EQ(Bytes(data.begin(), data.begin() + 6), (Bytes{'L', 'B', 15, 0, 1, 0}));
  const std::pair<size_t, double> doubles[] = {{6, 100},
                                               {22, 0.005},
                                               {38, 1.6},
                                               {54, 10000},
                                               {78, 1e5},
                                               {86, 180},
                                               {106, 1900},
                                               {120, 1900},
                                               {128, 880},
                                               {152, document.fluid.results.min_film},
                                               {160, document.fluid.results.recommended_clearance},
                                               {992, document.samples.back()}};
  for (auto [offset, value] : doubles) EXPECT_EQ(DoubleAt(data, offset), value) << offset;
  EXPECT_EQ(data[102], 2);  // supply zone
  EXPECT_EQ(data[104], 1);  // oil mode
  EXPECT_EQ(data[136], kT30);
}

TEST(BearingArchive, RoundTripKeepsEveryByte) {
  Document without_oil = SemiFluidCase();
  without_oil.has.oil = false;
  const std::pair<Document, size_t> cases[] = {{Solved(FluidCase()), 1000},
                                               {Solved(WithTwoPointOil(FluidCase())), 1016},
                                               {Solved(SemiFluidCase()), 182},
                                               {Solved(ThrustCase()), 1006},
                                               {without_oil, 94}};
  for (const auto& [document, size] : cases) {
    const Bytes data = WriteBearingArchive(document);
    EXPECT_EQ(data.size(), size);
    Document loaded = ThrustCase();
    ASSERT_EQ(ReadBearingArchive(data, loaded), ReadStatus::kRead);
    EXPECT_EQ(WriteBearingArchive(loaded), data);
    EXPECT_EQ(loaded.CanCalculate(), document.has.oil);
    EXPECT_EQ(loaded.fluid.results.critical_film, document.fluid.results.critical_film);
    EXPECT_EQ(loaded.thrust.results.critical_film, document.thrust.results.critical_film);
  }
}

TEST(BearingArchive, RefusesAFileCutAtAnyLengthAndLosesNothing) {
  const Bytes data = WriteBearingArchive(Solved(FluidCase()));
  Document document = ThrustCase();
  ForEachTruncation(data, [&](const Bytes& cut) {
    EXPECT_EQ(ReadBearingArchive(cut, document),
              cut.size() < 2 ? ReadStatus::kForeign : ReadStatus::kDamaged);
  });
  EXPECT_EQ(WriteBearingArchive(document), WriteBearingArchive(ThrustCase()));
}

TEST(BearingArchive, RefusesImpossibleFields) {
  const struct {
    const char* field;
    size_t offset;
    int word;
  } cases[] = {{"flags", 2, 31}, {"no kind", 4, 0},    {"kind", 4, 4},    {"NaN", 12, 0x7FF8},
               {"zone", 102, 3}, {"oil mode", 104, 3}, {"brand", 136, 12}};
  for (const auto& c : cases) {
    Bytes data = WriteBearingArchive(Solved(FluidCase()));
    data[c.offset] = c.word & 0xFF;
    data[c.offset + 1] = c.word >> 8;
    Document document;
    EXPECT_EQ(ReadBearingArchive(data, document), ReadStatus::kDamaged) << c.field;
  }
}

TEST(BearingArchive, KeepsTheInputOfAFileWhoseResultsAreNotFinite) {
  Document stored = Solved(FluidCase());
  stored.fluid.results.oil_flow = NAN;
  Document document;
  ASSERT_EQ(ReadBearingArchive(WriteBearingArchive(stored), document), ReadStatus::kRead);
  EXPECT_TRUE(document.CanCalculate());
  EXPECT_FALSE(document.has.results);
}

TEST(BearingArchive, FlippedBytesAreRefusedOrCalculateSafely) {
  for (const Document& original : {WithTwoPointOil(FluidCase()), SemiFluidCase(), ThrustCase()}) {
    ForEachCorruption(WriteBearingArchive(Solved(original)), 1500, [](const Bytes& data) {
      Document document;
      if (ReadBearingArchive(data, document) != ReadStatus::kRead) return;
      if (document.CanCalculate() && !CheckDocumentInput(document)) document = Solved(document);
      if (!document.has.results) return;
      VisitBearing(document, [](const auto& bearing) { EXPECT_TRUE(IsFinite(bearing.results)); });
    });
  }
}

}  // namespace
}  // namespace kalvo::bearing
