// The bytes of the archive, and files that must be refused.
#include "truss/model/archive.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/system/files.h"
#include "tests/support/damage.h"
#include "tests/support/temp_folder.h"
#include "tests/truss/sample_trusses.h"
#include "truss/solver/checks.h"
#include "truss/solver/solver.h"

namespace kalvo::truss {
namespace {

// Fixes the archive format byte by byte and checks that unsound files and failed writes change
// nothing. A truss is turned into bytes by writing it to path_ and reading the file back, so
// trusses can be compared as bytes. Sound archives are then patched, cut or corrupted and given to
// the reader.
class TrussArchive : public testing::Test {
 protected:
  // Overwrites path_ on each call, so a file placed there for a test must be read first.
  Bytes BytesOf(const TrussModel& model) {
    EXPECT_TRUE(WriteTrussArchive(path_, model));
    return ReadFile(path_).value();
  }

  // Declared before path_, which is built from it.
  TempFolder folder_;
  const std::string path_ = folder_.Path("truss.dgx");
};

// Four lists, each after a 16-bit count, low byte first: nodes, rods, supports, forces. The areas
// of all rods and then all moduli follow. A force keeps its node number as a float: node 1 is 0,
// 0, 0x80, 0x3F.
TEST_F(TrussArchive, HasItsFixedLayoutAndReadsBack) {
  const TrussModel bar{.nodes = {{1, 2}, {-2, 0.5}},
                       .rods = {{1, 0, {4, 8}}},
                       .supports = {{1, SupportKind::kFixedXY}},
                       .forces = {{1, 2, -1}}};
  // clang-format off
  const Bytes expected{
      'd', 'g', 'x',
      2, 0,  0, 0, 0x80, 0x3F,  0, 0, 0, 0x40,  0, 0, 0, 0xC0,  0, 0, 0, 0x3F,
      1, 0,  1, 0,  0, 0,
      1, 0,  1, 0,  2, 0,
      1, 0,  0, 0, 0x80, 0x3F,  0, 0, 0, 0x40,  0, 0, 0x80, 0xBF,
      0, 0, 0x80, 0x40,  0, 0, 0, 0x41};
  // clang-format on
  EXPECT_EQ(BytesOf(bar), expected);
  EXPECT_EQ(BytesOf(ParseTrussArchive(expected).value()), expected);
}

// Offsets point into the 91 bytes of Triangle(). Rod 1 has its ends at 35 and 37, so a 0 at 37
// turns it from 1-2 into 1-0, which repeats rod 0.
TEST_F(TrussArchive, RefusesUnsoundContentAndKeepsTheTruss) {
  const struct {
    const char* name;
    int offset;
    Bytes patch;
  } cases[] = {
      {"magic", 2, {'y'}},
      {"negative count", 3, {0xFF, 0xFF}},
      {"count beyond the data", 3, {0xFF, 0x7F}},
      {"coordinate not a number", 5, {0, 0, 0xC0, 0x7F}},
      {"rod to a missing node", 33, {3, 0}},
      {"rod to its own start", 33, {0, 0}},
      {"rod twice", 37, {0, 0}},
      {"unknown support kind", 47, {3, 0}},
      {"two supports on a node", 49, {0, 0}},
      {"force between nodes", 55, {0, 0, 0xC0, 0x3F}},
      {"force on a missing node", 55, {0, 0, 0, 0x7F}},
      {"infinite force", 59, {0, 0, 0x80, 0x7F}},
      {"force of zero", 59, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"no area", 67, {0, 0, 0, 0}},
      {"negative modulus", 87, {0, 0, 0x80, 0xBF}},
  };
  const Bytes sound = BytesOf(Triangle());
  ASSERT_EQ(sound.size(), 91u);
  for (const auto& [name, offset, patch] : cases) {
    Bytes bytes = sound;
    std::ranges::copy(patch, bytes.begin() + offset);
    ASSERT_TRUE(ReplaceFile(path_, bytes));
    // Differs from the truss in the file, so a partial load would show.
    TrussModel model = TwoRodFrame();
    EXPECT_FALSE(ReadTrussArchive(path_, model)) << name;
    EXPECT_EQ(BytesOf(model), BytesOf(TwoRodFrame())) << name;
  }
}

TEST_F(TrussArchive, DamagedFilesAreRefusedOrSafeToCalculate) {
  const Bytes sound = ReadFile(KALVO_SOURCE_DIR "/examples/truss.dgx").value();
  ForEachTruncation(sound, [](const Bytes& cut) { EXPECT_FALSE(ParseTrussArchive(cut)) << cut.size(); });
  ForEachCorruption(sound, 3000, [](const Bytes& damaged) {
    std::optional<TrussModel> model = ParseTrussArchive(damaged);
    // Corruption may leave a readable truss; one that passes every step must have finite stresses.
    if (!model || CheckTrussForCalculation(*model) || !SolveTruss(*model)) return;
    for (const TrussRod& rod : model->rods) EXPECT_TRUE(std::isfinite(rod.result.value().stress));
  });
}

TEST_F(TrussArchive, AFailedWriteIsReportedAndLosesNothing) {
  EXPECT_FALSE(WriteTrussArchive(folder_.Path("missing/truss.dgx"), Triangle()));

  const Bytes before = BytesOf(Triangle());
  TrussModel unstorable = Triangle();
  // Too large for a 32-bit float, so the write must fail and leave the earlier file as it was.
  unstorable.nodes[1].x = 1e300;
  EXPECT_FALSE(WriteTrussArchive(path_, unstorable));
  EXPECT_EQ(ReadFile(path_), before);
}

}  // namespace
}  // namespace kalvo::truss
