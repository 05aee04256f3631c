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

// Takes the document by value, so the caller's stays unsolved, and starts a new random sequence
// for each call rather than sharing one between tests.
Document Solved(Document document) {
  RandomSequence random = NewSpreadSequence();
  Progress progress;
  Calculate(document, random, progress);
  return document;
}

// The oil is given by two pairs of temperature and viscosity, 40 with 0.05 and 80 with 0.01,
// followed by heat capacity and density. The viscosity has to fall as the temperature rises.
Document WithTwoPointOil(Document document) {
  document.oil = {OilMode::kTwoPoints, 0, 40, 0.05, 80, 0.01, 1900, 880};
  return document;
}

// The doubles start at offsets such as 6 and 22, which are not multiples of eight, so the bytes
// are copied rather than read through a cast pointer.
double DoubleAt(const Bytes& data, size_t offset) {
  double value;
  std::memcpy(&value, &data.at(offset), sizeof value);
  return value;
}

TEST(BearingArchive, FieldsLieAtTheirOffsets) {
  const Document document = Solved(FluidCase());
  const Bytes data = WriteBearingArchive(document);
  // After the two letters come words of two bytes, low byte first: the flags, 15 for the four
  // lowest bits, and the kind, 1. The first double therefore lies at 6.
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
  // These are words too, but their values fit the low byte, which comes first.
  EXPECT_EQ(data[102], 2);  // supply zone
  EXPECT_EQ(data[104], 1);  // oil mode
  EXPECT_EQ(data[136], kT30);
}

// The sizes follow from the sections. The case without oil or results ends after its eleven
// doubles, 6 + 11 * 8 = 94. Two-point oil puts four doubles where the brand takes 16 bytes, so
// 1000 becomes 1016.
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
    // The target starts with other contents, so anything the reader fails to replace can show up
    // in the rewritten bytes.
    Document loaded = ThrustCase();
    ASSERT_EQ(ReadBearingArchive(data, loaded), ReadStatus::kRead);
    EXPECT_EQ(WriteBearingArchive(loaded), data);
    EXPECT_EQ(loaded.CanCalculate(), document.has.oil);
    // Compared directly, because equal bytes vouch only for the values that the writer puts in the
    // file.
    EXPECT_EQ(loaded.fluid.results.critical_film, document.fluid.results.critical_film);
    EXPECT_EQ(loaded.thrust.results.critical_film, document.thrust.results.critical_film);
  }
}

TEST(BearingArchive, RefusesAFileCutAtAnyLengthAndLosesNothing) {
  const Bytes data = WriteBearingArchive(Solved(FluidCase()));
  // The same document goes through every cut and is compared once at the end, so a partial load at
  // any length would leave its mark.
  Document document = ThrustCase();
  ForEachTruncation(data, [&](const Bytes& cut) {
    // With fewer than two bytes the opening letters are incomplete and the file is not recognised
    // at all; from two on it is known as an archive, but a damaged one.
    EXPECT_EQ(ReadBearingArchive(cut, document),
              cut.size() < 2 ? ReadStatus::kForeign : ReadStatus::kDamaged);
  });
  EXPECT_EQ(WriteBearingArchive(document), WriteBearingArchive(ThrustCase()));
}

TEST(BearingArchive, RefusesImpossibleFields) {
  // Each case overwrites one word of a good file. The NaN goes to offset 12, the top two bytes of
  // the double at 6: 0x7FF8 sets all the exponent bits and the highest fraction bit.
  const struct {
    const char* field;
    size_t offset;
    int word;
  } cases[] = {{"flags", 2, 31}, {"no kind", 4, 0},    {"kind", 4, 4},    {"NaN", 12, 0x7FF8},
               {"zone", 102, 3}, {"oil mode", 104, 3}, {"brand", 136, 12}};
  for (const auto& c : cases) {
    Bytes data = WriteBearingArchive(Solved(FluidCase()));
    // Low byte first, as the archive stores its words.
    data[c.offset] = c.word & 0xFF;
    data[c.offset + 1] = c.word >> 8;
    Document document;
    EXPECT_EQ(ReadBearingArchive(data, document), ReadStatus::kDamaged) << c.field;
  }
}

// Replaces the eight bytes in place, so the length of the file and all other fields stay as they
// were.
void SetDoubleAt(Bytes& data, size_t offset, double value) {
  std::memcpy(&data.at(offset), &value, sizeof value);
}

// A value out of range gives kRefused, unlike the kDamaged of a broken structure or a NaN in the
// input.
TEST(BearingArchive, RefusesEveryValueThatItsDialogRefuses) {
  // Each field at the bounds of its dialog's range, which are themselves refused, or just past the one
  // bound that is allowed; the offsets are those of a file with every section.
  const Document fluid = Solved(WithTwoPointOil(FluidCase()));
  // The three documents are named variables because the table below holds references to them.
  const Document semi_fluid = Solved(SemiFluidCase());
  const Document thrust = Solved(ThrustCase());
  // Some values are refused only because of a neighbouring field: 80 for temperature 1 equals
  // temperature 2, and an inner diameter of 200 leaves no ring. Others have a rule of their own:
  // 7.5 pads is not a whole number, and a clearance is tried at -1e-9 because 0 is allowed.
  const struct {
    const char* field;
    const Document& document;
    size_t offset;
    std::vector<double> refused;
  } cases[] = {
      {"shaft diameter", fluid, 6, {0, 1e7}},
      {"contact length", fluid, 14, {0, 1e8}},
      {"shaft non-cylindricity", fluid, 22, {0, 1}},
      {"bore non-cylindricity", fluid, 30, {0, 1}},
      {"shaft roughness", fluid, 38, {0, 321}},
      {"bore roughness", fluid, 46, {0, 321}},
      {"radial force", fluid, 54, {0, 1e9}},
      {"speed", fluid, 62, {0, 1e4}},
      {"inlet temperature", fluid, 70, {0, 500}},
      {"supply pressure", fluid, 78, {0, 1e9}},
      {"contact angle", fluid, 86, {0, 360}},
      {"radial clearance", fluid, 94, {-1e-9, 100}},
      {"heat capacity", fluid, 120, {0, 1e4}},
      {"density", fluid, 128, {0, 1e4}},
      {"temperature 1", fluid, 136, {0, 1000, 80}},
      {"viscosity 1", fluid, 144, {0, 10, 0.01}},
      {"temperature 2", fluid, 152, {0, 1000, 40}},
      {"viscosity 2", fluid, 160, {0, 10, 0.05}},
      {"semi-fluid diameter", semi_fluid, 6, {0, 1e7}},
      {"semi-fluid length", semi_fluid, 14, {0, 1e8}},
      {"semi-fluid force", semi_fluid, 22, {0, 1e9}},
      {"semi-fluid speed", semi_fluid, 30, {0, 1e4}},
      {"ambient temperature", semi_fluid, 38, {0, 100}},
      {"housing area", semi_fluid, 46, {0, 1000}},
      {"Young's modulus", semi_fluid, 54, {0, 1e14}},
      {"thermal conductivity", semi_fluid, 62, {0, 1e4}},
      {"boundary friction", semi_fluid, 70, {0, 1}},
      {"semi-fluid clearance", semi_fluid, 78, {-1e-9, 100}},
      {"film thickness", semi_fluid, 86, {0, 100}},
      {"semi-fluid heat capacity", semi_fluid, 110, {0, 1e4}},
      {"inner diameter", thrust, 6, {0, 1e8, 200}},
      {"outer diameter", thrust, 14, {0, 1e8, 100}},
      {"groove width", thrust, 22, {0, 1000}},
      {"non-perpendicularity to A", thrust, 30, {0, 1}},
      {"non-perpendicularity to B", thrust, 38, {0, 1}},
      {"thrust shaft roughness", thrust, 46, {0, 321}},
      {"support roughness", thrust, 54, {0, 321}},
      {"axial force", thrust, 62, {0, 1e9}},
      {"thrust speed", thrust, 70, {0, 1e4}},
      {"number of pads", thrust, 78, {0, 100, 7.5}},
      {"thrust inlet temperature", thrust, 86, {0, 1000}},
      {"allowable load", thrust, 94, {0, 1e11}},
      {"incline", thrust, 102, {1, 100}},
      {"thrust density", thrust, 134, {0, 1e4}},
  };
  for (const auto& c : cases) {
    const Bytes sound = WriteBearingArchive(c.document);
    for (double value : c.refused) {
      // Starts from the good bytes each time, so exactly one field is wrong and the refusal can
      // only come from it.
      Bytes data = sound;
      SetDoubleAt(data, c.offset, value);
      Document document = ThrustCase();
      EXPECT_EQ(ReadBearingArchive(data, document), ReadStatus::kRefused) << c.field << " " << value;
      // A refused file must leave the open document as it was, not half replaced.
      EXPECT_EQ(WriteBearingArchive(document), WriteBearingArchive(ThrustCase())) << c.field;
    }
  }
}

TEST(BearingArchive, RefusesResultsWithoutTheWholeInput) {
  // Pointers to members let one loop clear each input flag in turn, on a newly solved document, so
  // only one section is missing at a time.
  for (bool InputFlags::*missing : {&InputFlags::geometry, &InputFlags::conditions, &InputFlags::oil}) {
    Document stored = Solved(FluidCase());
    stored.has.*missing = false;
    Document document;
    EXPECT_EQ(ReadBearingArchive(WriteBearingArchive(stored), document), ReadStatus::kDamaged);
    // The same gap in the input is acceptable once no results claim to follow from it: a partly
    // filled document can be stored and read.
    stored.has.results = false;
    EXPECT_EQ(ReadBearingArchive(WriteBearingArchive(stored), document), ReadStatus::kRead);
  }
}

TEST(BearingArchive, KeepsTheInputOfAFileWhoseResultsAreNotFinite) {
  // The plus turns each lambda into a plain function pointer; without it the two would have
  // different types and could not share a list. One spoils a single result, the other a value
  // inside the samples.
  for (auto spoil : {+[](Document& d) { d.fluid.results.oil_flow = NAN; },
                     +[](Document& d) { d.samples[37] = INFINITY; }}) {
    Document stored = Solved(FluidCase());
    spoil(stored);
    Document document;
    // Results can be calculated again and the input cannot, so here a NaN costs only the results,
    // whereas one in an input field makes the whole file damaged.
    ASSERT_EQ(ReadBearingArchive(WriteBearingArchive(stored), document), ReadStatus::kRead);
    EXPECT_TRUE(document.CanCalculate());
    EXPECT_FALSE(document.has.results);
  }
}

TEST(BearingArchive, FlippedBytesAreRefusedOrCalculateSafely) {
  // One document of each kind, the fluid one with two-point oil so that those four extra fields
  // are corrupted as well.
  for (const Document& original : {WithTwoPointOil(FluidCase()), SemiFluidCase(), ThrustCase()}) {
    ForEachCorruption(WriteBearingArchive(Solved(original)), 1500, [](const Bytes& data) {
      Document document;
      // A refusal of either sort is a good outcome. The checks below concern only damage that the
      // reader lets through.
      if (ReadBearingArchive(data, document) != ReadStatus::kRead) return;
      // Whatever is read must pass the check of the input, which returns something false when it
      // has no objection.
      EXPECT_FALSE(CheckDocumentInput(document));
      // Runs the calculation on the altered values, which has to finish and give finite results. A
      // document with incomplete input is left as read, and without results there is nothing more
      // to check.
      if (document.CanCalculate()) document = Solved(document);
      if (!document.has.results) return;
      VisitBearing(document, [](const auto& bearing) { EXPECT_TRUE(IsFinite(bearing.results)); });
    });
  }
}

}  // namespace
}  // namespace kalvo::bearing
