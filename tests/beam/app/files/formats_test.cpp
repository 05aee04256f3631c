// Beam archives and section files, against files put together byte by byte.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>

#include "beam/app/files/beam_archive.h"
#include "beam/app/files/section_format.h"
#include "platform/system/files.h"
#include "tests/support/damage.h"

namespace kalvo::beam {
namespace {

using testing::ElementsAre;

// Spells out a file without the help of the program's own field lists.
class HandMade {
 public:
  // Writes the letters as they are, with no length or end mark, so it serves for record tags and
  // for fixed-width text fields alike. Like the other writers it returns the object, so that calls
  // can be chained in file order.
  HandMade& Tag(std::string_view letters) { return out_.Magic(letters), *this; }
  HandMade& Zeros(std::size_t count) { return out_.Zeros(count), *this; }
  HandMade& Words(std::initializer_list<int> values) {
    for (int value : values) out_.S16(value);
    return *this;
  }
  HandMade& Reals(std::initializer_list<double> values) {
    for (double value : values) out_.F64(value);
    return *this;
  }
  // Writes a length in bytes, then the values: Block({0, 150}) gives 16 and two doubles. Extra
  // values are zeros that the length counts too, so Block({7, 8}, 200) announces 1616 bytes.
  HandMade& Block(std::initializer_list<double> values, int extra_values = 0) {
    out_.U32(8 * (values.size() + extra_values));
    return Reals(values).Zeros(8 * extra_values);
  }

  // No auxiliary entities, one circle of radius 20 as the outer contour, no holes.
  HandMade& Disc() { return Words({0, 1, 4, 1}).Reals({5, 6, 20}).Zeros(48).Words({0, 0, 1, 1, 0, 0}); }
  HandMade& Properties(double area) { return Reals({area}).Zeros(152); }
  // Writes 1212 bytes whatever the arguments. The distinct numbers between the zeros are what
  // ExpectFullArchive looks for afterwards. The words 0x3412 and 0x56 lie in the file as 12 34 56
  // 00, low byte first, and make the color 0x123456.
  HandMade& Segment(double x_start, double length, double area = 1256, double cursor_step = 0.5) {
    Tag("BS").Reals({1, 2, x_start, length, 35}).Disc().Properties(area);
    Words({0}).Words({0x3412, 0x56}).Zeros(56).Zeros(64).Words({1, 0, 1, 0, 0, 0});
    Zeros(24).Reals({-7, -8, 0, 0, 0.25, 0.25}).Zeros(116).Words({2}).Zeros(60 + 2 * 250);
    return Reals({10}).Words({3}).Zeros(4).Reals({cursor_step, 2e10});
  }

  const Bytes& bytes() const { return out_.Data(); }

 private:
  ByteWriter out_;
};

// Puts the given records after one sound segment from 10 to 110 and closes the file with BE.
// Positions in the records count from the beam's left end, so they may run from 0 to 100. The
// bytes are copied out before the local file is destroyed.
Bytes ArchiveWith(const std::function<void(HandMade&)>& records) {
  HandMade file;
  file.Tag("00").Segment(10, 100);
  records(file);
  return file.Tag("BE").bytes();
}

Bytes FullArchive() {
  return ArchiveWith([](HandMade& file) {
    // The second segment makes the beam 150 long. ZZ is a tag that loading must pass over and
    // saving does not write.
    file.Tag("BG").Reals({42}).Segment(110, 50).Tag("ZZ");
    // The position 120 counts from the left end at 10, so the item belongs to the second segment.
    // The letter is the byte 0xCC, "М" in Windows-1251. The ten digits fill their field with no
    // end mark, so loading keeps nine of them.
    file.Tag("BL").Words({3}).Reals({120, 5, 90, 0, 5}).Tag("\xcc").Zeros(9).Tag("0123456789");
    // The bounds are given from right to left. Loading must put them in order and swap the two
    // loads with them: {80, 20, 1, 2} becomes 20 to 80 with 2 and 1.
    file.Tag("BD").Reals({80, 20, 1, 2}).Words({1});
    file.Tag("BB").Words({4}).Reals({150, 2000});
    file.Tag("GW").Reals({-3, -4, 5, 5}).Words({3}).Tag("CT").Words({9});
    file.Tag("MT").Reals({300, 70000, 2700, 0.33}).Tag("BF").Words({1, 0});
    // Both the count of 999 and the block of 202 values are larger than what a document holds, so
    // loading must cut them down and still find the next block.
    file.Tag("R0").Words({999}).Block({0, 150}).Block({7, 8}, 200).Block({});
    file.Tag("R7").Block({0.5}).Tag("RG").Words({99}).Reals({11, 22}).Zeros(40).Block({3});
  });
}

// Keeps the document between loads, so a test can load a second file over the first and see what
// remains.
struct Loaded {
  explicit Loaded(const Bytes& bytes) { Load(bytes); }
  bool Load(const Bytes& bytes) {
    ByteReader in(bytes);
    return ok = ReadBeamArchive(in, document, view);
  }
  Bytes Saved() const {
    ByteWriter out;
    WriteBeamArchive(out, document, view);
    EXPECT_TRUE(out.Ok());
    return out.Data();
  }

  BeamDocument document;
  ViewTransform view;
  bool ok = false;
};

// A failed ASSERT leaves this function only; the calling test goes on. The double parentheses
// below keep the commas inside the braces from splitting the macro's arguments.
void ExpectFullArchive(const Loaded& loaded) {
  ASSERT_TRUE(loaded.ok);
  const Beam& beam = loaded.document.beam;
  EXPECT_THAT((std::array{beam.x_left, beam.x_right, beam.axis_y}), ElementsAre(10, 160, 42));
  EXPECT_EQ(beam.material, (Material{300, 70000, 2700, 0.33}));
  EXPECT_TRUE(beam.clamped_left && !beam.clamped_right);
  EXPECT_THAT(beam.loads, ElementsAre(DistributedLoad{20, 80, 2, 1, LoadPlane::kHorizontal}));

  const BeamSegment& last = beam.segments.back();
  EXPECT_THAT((std::array{last.scale_h, last.scale_v, last.size}), ElementsAre(1, 2, 35));
  EXPECT_THAT(last.items,
              ElementsAre(BeamItem{ItemKind::kBendingMoment, 120, 5, 90, 0, 5, "М", "012345678"}));
  EXPECT_THAT(last.supports, ElementsAre(BeamSupport{SupportType::kElastic, 150, 2000}));

  const SegmentSection& section = last.section;
  EXPECT_EQ(*section.drawing.ShapeOf<Circle2D>(section.drawing.surface.outer.at(0).at(0)),
            (Circle2D{{5, 6}, 20}));
  EXPECT_EQ(section.properties.area, 1256);
  EXPECT_EQ(section.torsional_stiffness, 2e10);
  const SectionEditorState& editor = section.editor;
  EXPECT_EQ(editor.colors.background, Color::Rgb(0x123456));
  EXPECT_TRUE(editor.toolbar_shown && !editor.rulers_shown && editor.status_shown);
  EXPECT_EQ(editor.fourth_layout_flag, 0);
  EXPECT_THAT(
      (std::array{editor.view.world.y0, editor.view.zoom_x, editor.view.mm_per_unit, editor.cursor_step}),
      ElementsAre(-8, 0.25, 10, 0.5));
  EXPECT_EQ(editor.grid, (GridSettings{10, GridType::kDots}));

  // The unit word 3 in the GW record comes out as 1000 mm per unit.
  EXPECT_THAT((std::array{loaded.view.world.x0, loaded.view.zoom_x, loaded.view.mm_per_unit}),
              ElementsAre(-3, 5, 1000));
  EXPECT_EQ(loaded.document.calc_type, kCalcStatic | kCalcTorsion);

  BeamResults expected;
  // 999 in the file is cut to the limit, as the 99 modes of the torsion record are cut to
  // kModeSlots.
  expected.statics.support_count = kMaxSupports;
  expected.statics.support_positions = {0, 150};
  expected.statics.vertical_reactions = {7, 8};
  expected.statics[DiagramType::kVerticalSlope] = {0.5};
  expected.vibrations.torsion = {kModeSlots, {11, 22}, {3}};
  EXPECT_TRUE(loaded.document.results == expected);
}

TEST(BeamArchiveTest, AHandMadeFileLoadsAndSurvivesSaving) {
  const Loaded loaded(FullArchive());
  ExpectFullArchive(loaded);
  const Bytes saved = loaded.Saved();
  ExpectFullArchive(Loaded(saved));

  const std::size_t segments = 2 * HandMade().Segment(0, 1).bytes().size();
  // One term for each part, in file order: the opening tag, BG, BL, BD, BB, GW, CT, MT, BF and the
  // closing tag. BL, for example, is 2 + 2 + 40 + 10 + 10 = 64.
  const std::size_t parts = 2 + 10 + 64 + 36 + 20 + 36 + 4 + 34 + 6 + 2;
  // Result blocks are saved at full length however short they were in the file: a diagram takes a
  // tag of 2, a length of 4 and 100 doubles, 806 bytes.
  const std::size_t results = (4 + 804 + 2 * 404) + 11 * 806 + 3 * (4 + 5716) + 80 + 80 + 56;
  EXPECT_EQ(saved.size(), segments + parts + results);
}

TEST(BeamArchiveTest, TheExampleSavesToTheBytesItWasLoadedFrom) {
  const Bytes example = ReadFile(KALVO_SOURCE_DIR "/examples/shaft.mvs").value();
  // Guards the step of 8 bytes below.
  ASSERT_GT(example.size(), 8u);
  const Bytes body(example.begin() + 8, example.end());  // after the file's header
  const Loaded loaded(body);
  ASSERT_TRUE(loaded.ok);
  const Bytes saved = loaded.Saved();
  EXPECT_EQ(saved.size(), body.size());
  // The comparison stops at the shorter of the two, so the size check above is what catches a
  // saved file that merely breaks off early.
  const auto differ = std::ranges::mismatch(saved, body);
  EXPECT_TRUE(differ.in1 == saved.end()) << "first difference at byte " << differ.in1 - saved.begin();
}

TEST(BeamArchiveTest, LoadingLeavesNoResultOfTheBeamBefore) {
  Loaded loaded(FullArchive());
  // A value that no record of the first file sets, so it can vanish only if loading clears the
  // results as a whole.
  loaded.document.results.statics[DiagramType::kAxialForce][3] = 1;
  ASSERT_TRUE(loaded.Load(ArchiveWith([](HandMade&) {})));
  EXPECT_TRUE(loaded.document.results == BeamResults{});
  // The second file has no MT record, and the material is still the one from the first load.
  EXPECT_EQ(loaded.document.beam.material.young, 70000);
}

TEST(BeamArchiveTest, ABadRecordRefusesTheFileAndChangesNothing) {
  // Each entry adds records to a file that is sound otherwise. Among the first are a segment of no
  // length, an area that is not a number, a cursor step of 0, and two lengths of 1e308 whose sum
  // overflows to infinity.
  const std::function<void(HandMade&)> faults[] = {
      [](HandMade& f) { f.Segment(110, 0); },
      [](HandMade& f) { f.Segment(110, 50, NAN); },
      [](HandMade& f) { f.Segment(110, 50, 1256, 0); },
      // A step that the cursor step dialog would not take.
      [](HandMade& f) { f.Segment(110, 50, 1256, std::numeric_limits<double>::denorm_min()); },
      [](HandMade& f) { f.Segment(110, 1e308).Segment(1e308, 1e308); },
      [](HandMade& f) { f.Tag("BL").Words({7}).Zeros(60); },
      [](HandMade& f) {
        // The zeros bring the record to its full length, so the infinity is the only thing wrong
        // with it.
        f.Tag("BL").Words({1}).Reals({5, INFINITY}).Zeros(44);
      },
      [](HandMade& f) { f.Tag("BB").Words({0}).Zeros(16); },
      // Off the beam of 100 that ArchiveWith makes.
      [](HandMade& f) {
        f.Tag("BL").Words({1}).Reals({100.5, 5, 90, 0, 5}).Zeros(20);
      },
      [](HandMade& f) {
        f.Tag("BB").Words({1}).Reals({-0.5, 0});
      },
      [](HandMade& f) {
        f.Tag("BD").Reals({50, 101, 1, 1}).Words({0});
      },
      [](HandMade& f) {
        // The bounds are fine here; the last word, which picks the load's plane, is not.
        f.Tag("BD").Reals({0, 1, 1, 1}).Words({2});
      },
      [](HandMade& f) {
        // The third value is the horizontal zoom, which must not be 0.
        f.Tag("GW").Reals({0, 0, 0, 1}).Words({1});
      },
      [](HandMade& f) {
        // Two words of -1 read as one block length of 4294967295, far more than the bytes that
        // follow.
        f.Tag("R2").Words({-1, -1});
      },
      [](HandMade& f) { f.Tag("R2").Block({NAN}); },
  };
  Loaded loaded(FullArchive());
  // Taken once, before the loop, so a change left behind by one fault also shows in the later
  // ones.
  const Bytes before = loaded.Saved();
  for (const auto& fault : faults) {
    // The loop variable is a reference into the array, so the subtraction gives the entry's index.
    EXPECT_FALSE(loaded.Load(ArchiveWith(fault))) << "fault " << &fault - faults;
    EXPECT_EQ(loaded.Saved(), before);
  }
}

TEST(BeamArchiveTest, CutFilesAreRefusedAndFlippedOnesAreRefusedOrSound) {
  // A cut file at least lacks its closing BE, so no shorter length may load.
  ForEachTruncation(FullArchive(), [](const Bytes& cut) { EXPECT_FALSE(Loaded(cut).ok) << cut.size(); });
  // A changed byte may still give a valid file. Then the test asks only that a defined beam, once
  // saved, can be loaded again.
  ForEachCorruption(FullArchive(), 500, [](const Bytes& flipped) {
    const Loaded loaded(flipped);
    if (loaded.ok && BeamIsDefined(loaded.document.beam)) {
      EXPECT_TRUE(Loaded(loaded.Saved()).ok);
    }
  });
}

// The grid and cursor steps, as far as their dialogs take them: a normal length above 0.
TEST(SectionFileTest, AStepThatItsDialogRefusesRefusesTheFile) {
  // The smallest positive double is above 0 but not normal, so a check for a positive step alone
  // would let it through.
  constexpr double kTiny = std::numeric_limits<double>::denorm_min();
  const std::pair<double, double> steps[] = {{5, 0.1}, {kTiny, 0.1}, {5, kTiny}, {-5, 0.1}};
  for (const auto& [grid, cursor] : steps) {
    HandMade made;
    made.Disc()
        .Zeros(202)
        .Properties(1256)
        .Words({1})
        .Reals({grid, cursor})
        .Words({2})
        .Reals({0.5, 0.5, -1, -2});
    ByteReader in(made.bytes());
    // Only the first pair is sound; it shows that the others are refused for their steps and not
    // for the rest of the file.
    EXPECT_EQ(ReadSectionFile(in).has_value(), grid == 5 && cursor == 0.1) << grid << " " << cursor;
  }
}

TEST(SectionFileTest, AHandMadeFileLoadsAndItsMeshIsNotRead) {
  HandMade made;
  made.Disc().Zeros(202).Properties(1256).Words({1}).Reals({5, 0.1}).Words({2}).Reals({0.5, 0.5, -1, -2});
  // A copy of the part that must be present, taken before the mesh count is added.
  const Bytes needed = made.bytes();
  // Announces 30000 with no data behind it; loading succeeds only because it stops before the
  // mesh.
  made.Words({30000});

  ByteReader in(made.bytes());
  const std::optional<SectionFile> file = ReadSectionFile(in);
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->drawing.surface.exists());
  EXPECT_EQ(file->view, (StoredView{true, 5, 0.1, 2, 0.5, 0.5, {-1, -2}}));

  ByteWriter out;
  WriteSectionFile(out, *file);
  // A saved file goes on for 18 bytes after the part that loading needs.
  EXPECT_EQ(out.Data().size(), needed.size() + 18);

  // Cuts the needed part and not the whole file, since a file that lost only the mesh count would
  // still load.
  ForEachTruncation(needed, [](const Bytes& cut) {
    ByteReader short_in(cut);
    EXPECT_FALSE(ReadSectionFile(short_in)) << cut.size();
  });
}

}  // namespace
}  // namespace kalvo::beam
