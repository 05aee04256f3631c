// The plate archive against bytes put together by hand, whole and damaged.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <map>
#include <span>
#include <tuple>

#include "core/analysis/archive/archive_body.h"
#include "core/analysis/archive/archive_header.h"
#include "core/analysis/archive/mesh_block.h"
#include "tests/core/analysis/samples.h"
#include "tests/support/damage.h"

namespace kalvo {
namespace {

using namespace samples;

// Builds a complete plate archive body field by field and uses it to test the reader and the
// writer. While the bytes are written, the offsets of interesting fields are stored under names,
// so a test can replace a single field and load the result. Other tests write calculated analyses
// and read them back, compare sizes, or damage bytes at random. The body does not carry its task,
// which is why the loading helper takes the task as an argument.
constexpr int kPlaneStress = 2;

// A triangular plate with a round hole, an auxiliary line, one of every load and a one-triangle result.
class HandMadeBody {
 public:
  // The order of these calls is the order of the file; the reader has no tags by which to find a
  // block elsewhere.
  HandMadeBody() {
    AddDrawing();
    AddLoads();
    AddRawBlocks();
    AddMesh();
  }

  const Bytes& bytes() const { return out_.Data(); }

  // A copy with the 16-bit word, or the double, at a named place replaced; of `copy` where that is given.
  Bytes With(const std::string& place, auto value, Bytes copy = {}) const {
    ByteWriter field;
    // The type of the argument decides the width: 1 replaces two bytes and 1.0 replaces eight.
    // Over a double, an integer would change only a part of the number.
    if constexpr (std::is_integral_v<decltype(value)>) {
      field.S16(value);
    } else {
      field.F64(value);
    }
    // Empty bytes stand for "not given", so changes can be chained by passing the result of one
    // call to the next.
    if (copy.empty()) copy = bytes();
    // An unknown name makes at() throw instead of silently changing the start of the file.
    std::ranges::copy(field.Data(), copy.begin() + places_.at(place));
    return copy;
  }

 private:
  HandMadeBody& At(const std::string& place) {
    // Notes where the next write will begin, so it has to come before the field that it names. A
    // name used again keeps its last place.
    places_[place] = bytes().size();
    return *this;
  }
  HandMadeBody& Words(std::initializer_list<int> words) {
    for (int word : words) out_.S16(word);
    return *this;
  }
  HandMadeBody& Doubles(std::initializer_list<double> values, std::size_t padded_to = 0) {
    for (double value : values) out_.F64(value);
    // Fills up to a fixed number of doubles: two values padded to 9 take 72 bytes, 56 of them
    // zeros. There must not be more values than padded_to, or the unsigned difference wraps round.
    if (padded_to > 0) out_.Zeros(8 * (padded_to - values.size()));
    return *this;
  }

  void AddDrawing() {
    // One auxiliary entity comes first. Links count entities from 1 and the auxiliary ones before
    // the main ones, so parent 1 is this line and parent 2 is the first main entity.
    At("aux count").Words({1}).Words({2}).At("aux flags").Words({0}).Doubles({0, 0, 10, 0}, 9).Words({3, 0});
    // Six main entities follow: a point, three lines, a circle and an arc.
    Words({6});
    At("type").Words({1, 1}).At("x").Doubles({90, 0}, 9).At("code").Words({16, 1}).At("parent").Words({1});
    // After the geometry come a code, the number of link slots and the slots in pairs. Here 21 has
    // two slots, 2 and 0, which point to the first main entity.
    Words({2, 1}).Doubles({90, 0, 0, 0}, 9).Words({21, 2, 2, 0});
    Words({2, 1}).Doubles({0, 0, 0, 60}, 9).Words({21, 2, 3, 1});
    // Four slots make two links: parent 4 is main[2] and parent 2 is main[0], as the loading test
    // expects.
    Words({2, 1}).Doubles({0, 60, 90, 0}, 9).Words({22, 4, 4, 1, 2, 0});
    // The circle has no links, so its slot count is zero and nothing follows it.
    Words({4, 1}).Doubles({20, 20}).At("radius").Doubles({8}, 7).At("code without slots").Words({0, 0});
    // The nine numbers fill the geometry completely: center, radius, two angles and the two end
    // points, (5, 0) and (0, 5).
    Words({5, 1}).Doubles({0, 0, 5, 0, kPi / 2, 5, 0, 0, 5}).Words({23, 4, 0, 0, 3, 1});
    // Contours name main entities from 0, unlike links. The outer one has the three lines, 1, 2
    // and 3; the inner one has a single item, the circle 4.
    Words({1, 3})
        .At("contour item")
        .Words({1, 2})
        .At("last contour item")
        .Words({3})
        .Words({1})
        .At("contour size")
        .Words({1, 4});
  }

  void AddLoads() {
    // Seven values and four zeros, then a designation of 64 bytes and a second text of 16.
    Words({1, 0}).At("force kind").Words({0}).Doubles({1, 2, 0, -500, 0, -500, 7}, 11);
    At("designation");
    out_.Text("Сила", 64);
    out_.Text("1", 16);
    Words({1, 1, 1}).Doubles({3, 4, 0, 5, 0.9, 0, 0, 3, 4, 8, 9});
    // Both texts of the tangential force are empty: 64 + 16 = 80 bytes.
    out_.Zeros(80);
    // One run with one piece. The entity is a position in the main list counted from 0, so 3 is
    // main[3], the line from (0, 60) to (90, 0).
    Words({1}).At("run size").Words({1}).At("piece entity").Words({3}).Doubles({0, 60, 90, 0, 12.5});
    Words({1, 1}).At("fixing kind").Words({3, 2}).Doubles({0, 0, 0, 60});
    Words({1, 2}).Doubles({90, 0});
  }

  void AddRawBlocks() {
    // Each field holds its own number, so two fields read in the wrong order show at once in the
    // expected parameters: the yield strength is field 11 and must come out as 11.
    for (int field = 1; field <= 22; ++field) Doubles({field * 1.0});
    Doubles({2}).At("poisson").Doubles({0.25}).At("young").Doubles({70000}).Words({26});
    // Twenty section properties, again each with a different value.
    for (int field = 0; field < 20; ++field) Doubles({100.0 + field});
    Doubles({-1, -2}).Words({1}).Doubles({5, 0.5}).Words({3}).At("zoom").Doubles({2, 4, -30, -40});
  }

  void AddMesh() {
    Words({3});
    // Marker 200 does not fit a signed byte and so checks that the marker is read as unsigned.
    for (const auto& [point, marker] : {MeshNode{{0, 0}, 1}, MeshNode{{90, 0}, 0}, MeshNode{{0, 60}, 200}}) {
      // Named once for each node, so the stored place is that of the third one.
      At("node x").Doubles({point.x, point.y});
      out_.U8(marker);
    }
    // Two components for each of the three nodes; only the second node moves.
    At("displacement count").Words({6}).Doubles({0, 0, 0.1, 0.2, 0, 0});
    Words({1}).At("node index").Words({0, 1, 2}).At("element value").Doubles({42}).Words({0});
    // Three stresses for the single triangle, then the largest displacement. The exact length of
    // (0.1, 0.2) is about 0.2236, so getting 0.22 back shows that the stored figure is kept.
    At("task count").Words({3}).Doubles({40, 5, 6}).Doubles({0.22});
  }

  ByteWriter out_;
  std::map<std::string, std::size_t> places_;
};

// Keeps the body alone; tests that care why a file was refused call ReadArchiveBody themselves.
std::optional<ArchiveBody> Load(const Bytes& bytes, int task = kPlaneStress) {
  ByteReader in(bytes);
  return ReadArchiveBody(in, task).body;
}

std::optional<Bytes> Save(const ArchiveBody& body) {
  ByteWriter out;
  // The writer refuses a document that the format cannot hold, which becomes nullopt here.
  if (!WriteArchiveBody(out, body.drawing, body.analysis, body.view)) return std::nullopt;
  return out.Data();
}

TEST(Archive, AHandMadeBodyLoadsAndIsWrittenBackByteForByte) {
  const HandMadeBody file;
  ArchiveBody body = Load(file.bytes()).value();
  const auto& [drawing, analysis, view] = body;
  const HandleList& main = drawing.MainEntityList();
  EXPECT_EQ(drawing[main[0]].links[0].entity, drawing.AuxEntityList()[0]);
  EXPECT_EQ(drawing[main[3]].links, (Links{Link{main[2], 1}, Link{main[0], 0}}));
  EXPECT_EQ(drawing.surface, (Surface{.inner = {{main[4]}}, .outer = {{main[1], main[2], main[3]}}}));

  const Loading& loading = analysis.loading;
  EXPECT_EQ(loading.normal_forces[0].designation, "Сила");
  EXPECT_EQ(loading.normal_forces[0].max_value, -500);
  EXPECT_EQ(loading.tangential_forces[0].max_components, (Point2D{3, 4}));
  EXPECT_EQ(loading.boundary_loads[0][0], (BoundaryLoad{{main[3], {0, 60}, {90, 0}}, 12.5}));
  EXPECT_EQ(loading.boundary_fixings[0][0].entity, main[2]);
  EXPECT_EQ(loading.point_fixings[0], (PointFixing{FixingKind::kY, {90, 0}}));
  EXPECT_EQ(analysis.parameters, (TaskParameters{.resultants = {1, 2, 3, 4, 5, 6},
                                                 .material = {70000, 0.25},
                                                 .yield_strength = 11,
                                                 .ultimate_strength = 12,
                                                 .thickness = 2,
                                                 .max_result = 18,
                                                 .min_result = 19,
                                                 .strength_safety = 14,
                                                 .yield_safety = 22,
                                                 .reserved_inputs = {7, 8, 9, 10, 13},
                                                 .reserved_results = {15, 16, 17, 20, 21},
                                                 .reserved_flag = 26}));
  EXPECT_EQ(analysis.section, (SectionProperties{100, 101, 102, 103, 104, 105, 106, 107, 108, 109,
                                                 110, 111, 112, 113, 114, 115, 116, 117, 118, 119}));
  EXPECT_EQ(view, (StoredView{true, 5, 0.5, 3, 2, 4, {-30, -40}}));
  EXPECT_EQ(analysis.mesh.nodes[2].marker, 200);
  EXPECT_EQ(analysis.mesh.displacements[1], (Point2D{0.1, 0.2}));

  // The selection belongs to the window and not to the file, so changing it must leave the bytes
  // as they were.
  SetEntitySelected(body.drawing[main[1]], true);
  EXPECT_EQ(Save(body), file.bytes());
}

TEST(Archive, RefusesWhatNoDocumentCanHold) {
  const HandMadeBody file;
  // Most values lie just outside what the body allows: there are 7 entities, so parent 8 is too
  // many; contour items run from 0 to 5, and item 0 is a point, which bounds nothing; three nodes
  // end at index 2; three nodes need 6 displacements and one triangle needs 3 stresses.
  const std::pair<const char*, int> words[] = {{"aux count", -1},
                                               {"aux flags", 1},
                                               {"type", 0},
                                               {"type", 3},
                                               {"type", 6},
                                               {"code", 30},
                                               {"parent", 8},
                                               {"parent", -1},
                                               {"code without slots", 13},
                                               {"contour item", 0},
                                               {"contour item", 6},
                                               {"contour size", 0},
                                               {"force kind", 2},
                                               {"run size", 0},
                                               {"piece entity", -1},
                                               {"fixing kind", 0},
                                               {"displacement count", 4},
                                               {"node index", 3},
                                               {"task count", 2}};
  for (const auto& [place, word] : words) EXPECT_FALSE(Load(file.With(place, word))) << place << " " << word;
  const std::pair<const char*, double> numbers[] = {{"x", NAN},         {"radius", -1},    {"zoom", 0},
                                                    {"zoom", INFINITY}, {"node x", NAN},   {"young", -70000},
                                                    {"poisson", 0.5},   {"poisson", -0.25}};
  for (const auto& [place, number] : numbers) EXPECT_FALSE(Load(file.With(place, number))) << place;
  // The body is sound, but there is no task with the number 4.
  EXPECT_FALSE(Load(file.bytes(), 4));
  // A circle or an arc that does not join the chain leaves it open, which the reader tells apart.
  for (const int last : {4, 5}) {
    // Item 4 is the circle and 5 the arc. Either one replaces the line that closed the triangle.
    const Bytes bytes = file.With("last contour item", last);
    ByteReader in(bytes);
    EXPECT_EQ(ReadArchiveBody(in, kPlaneStress).fault, BodyFault::kOpenContour) << last;
  }
  // Wherever the file breaks off, it must be refused and not loaded in part.
  ForEachTruncation(file.bytes(), [](const Bytes& cut) { EXPECT_FALSE(Load(cut)) << cut.size(); });
}

// The parameter dialogs and the reader share one table of rules, whose message takes its figures from them.
TEST(Archive, HoldsTheTaskParametersToTheRulesOfTheirDialogs) {
  const TaskParameters sound{.material = {70000, 0.25}, .yield_strength = 11, .ultimate_strength = 12};
  ByteWriter out;
  TaskParametersFields(out, sound);
  // Twenty-five doubles and a 16-bit flag: 25 * 8 + 2 = 202.
  ASSERT_EQ(out.Data().size(), 202u);
  // Offsets in bytes. The field with number n starts at 8 * (n - 1), so the yield strength, field
  // 11, is at 80; thickness, Poisson's ratio and Young's modulus follow the 22 numbered fields,
  // from 176 on.
  constexpr int kYield = 80, kUltimate = 88, kThickness = 176, kPoisson = 184, kYoung = 192;
  const auto read_with = [&](int offset, double value) {
    ByteWriter field;
    field.F64(value);
    Bytes bytes = out.Data();
    std::ranges::copy(field.Data(), bytes.begin() + offset);
    ByteReader in(bytes);
    TaskParameters task;
    TaskParametersFields(in, task);
    // Three outcomes share one string: "taken", the text of a broken rule, or an empty text for
    // plain damage.
    return in.Ok() ? std::string("taken") : in.Refusal();
  };
  const std::string poisson = "\nКоэффициент Пуассона должен быть больше 0 и меньше 0.5";
  // Both ends of each range are tried from both sides. The largest double below 0.5 is taken and
  // 0.5 itself is not, so the limit is exclusive; 1e-300 shows that anything above zero will do.
  const std::tuple<int, double, std::string> cases[] = {
      {kPoisson, 0, "В файле: коэффициент Пуассона 0" + poisson},
      {kPoisson, 0.5, "В файле: коэффициент Пуассона 0.5" + poisson},
      {kPoisson, std::nextafter(0.5, 0), "taken"},
      {kPoisson, 1e-300, "taken"},
      {kYield, 0, "В файле: предел текучести 0 МПа\nПредел текучести должен быть больше нуля"},
      {kUltimate, 0, "В файле: предел прочности 0 МПа\nПредел прочности должен быть больше нуля"},
      {kUltimate, 1e-300, "taken"},
      {kYoung, -1, "В файле: модуль упругости -1 Н/кв.мм\nМодуль упругости должен быть больше нуля"},
      {kThickness, 0, "В файле: толщина пластины 0 мм\nТолщина пластины должна быть больше нуля"},
      {kThickness, NAN, ""},  // no number: damage, without words
  };
  for (const auto& [offset, value, expected] : cases) EXPECT_EQ(read_with(offset, value), expected) << offset;

  // A changed copy of the rule must change its own message, which shows that the figure is not
  // part of a fixed text.
  ParameterRule narrower = kPoissonRule;
  narrower.below = 0.45;
  EXPECT_EQ(narrower.RangeText(), "Коэффициент Пуассона должен быть больше 0 и меньше 0.45");
  EXPECT_EQ(kPoissonRule.below, kPoissonLimit);
}

TEST(Archive, SurvivesOddButHarmlessContents) {
  const HandMadeBody file;
  // A result that is not a number does not condemn the drawing and the input around it.
  EXPECT_TRUE(Load(file.With("element value", NAN)));

  // Parent 3 is the first line, whose own parent is this point, so the two now depend on each
  // other. Removing the point must still come to an end.
  ArchiveBody cyclic = Load(file.With("parent", 3)).value();
  EXPECT_TRUE(cyclic.drawing.RemoveEntity(cyclic.drawing.MainEntityList()[0]));

  ForEachCorruption(file.bytes(), 3000, [](const Bytes& damaged) {
    const std::optional<ArchiveBody> body = Load(damaged);
    // A damaged file may be refused or loaded, but whatever loads must be fit to be written and
    // read again. A refusal by the writer would make value() throw.
    if (body) {
      EXPECT_TRUE(Load(Save(*body).value()));
    }
  });
}

TEST(Archive, KeepsTheResultsOfEveryTask) {
  const Drawing plate = Rectangle(100, 50);
  // The loop takes copies, because Calculate stores its results in the analysis.
  for (Analysis analysis : {Twisted(1e6), PulledAtOneEnd(plate, 100), HeatedAtTheEnds(plate, 100, 20)}) {
    const int task = static_cast<int>(analysis.task);
    EXPECT_EQ(Load(Save({plate, analysis}).value(), task).value().analysis, analysis) << "not yet calculated";
    ASSERT_EQ(Calculate(plate, analysis), std::nullopt);
    EXPECT_EQ(Load(Save({plate, analysis}).value(), task).value().analysis, analysis);

    ByteWriter block;
    WriteMeshResults(block, analysis.mesh);
    // The size computed in advance must match what is really written.
    EXPECT_EQ(block.Data().size(), MeshResultsBlockSize(analysis.mesh));
  }
  // An empty document is nine 16-bit counts, all zero, and 430 bytes of fixed blocks: 448 in all.
  EXPECT_EQ(Save({}).value().size(), 9 * 2 + 430u);
}

// Cells split round many small holes, towards what an archive holds: every task's mesh and results come back.
TEST(Archive, KeepsAFinelySplitMesh) {
  const auto plate = [](double radius) {
    Drawing plate = Rectangle(200, 150);
    for (int i = 0; i < 120; ++i)
      plate = WithHole(std::move(plate), {{5.0 + i % 20 * 10, 5.0 + i / 20 * 10}, radius});
    return plate;
  };
  const struct {
    Drawing drawing;
    Analysis analysis;
    std::size_t triangles;  // at least: several times the unsplit mesh
  } cases[] = {{plate(1.5), Twisted(1e6), 20000},
               {plate(3), PulledAtOneEnd(plate(3), 100), 5000},
               {plate(3), HeatedAtTheEnds(plate(3), 100, 20), 15000}};
  for (auto [drawing, analysis, triangles] : cases) {
    const int task = static_cast<int>(analysis.task);
    ASSERT_EQ(Calculate(drawing, analysis), std::nullopt) << task;
    // Guards the purpose of the test: if the mesh became coarse, the comparison below would pass
    // without trying a large file.
    EXPECT_GE(analysis.mesh.triangles.size(), triangles) << task;
    EXPECT_EQ(Load(Save({drawing, analysis}).value(), task).value().analysis, analysis) << task;
  }
}

// Comparing bit patterns is stricter than ==: it tells 0 from -0, and a NaN equals itself when its
// bits agree.
std::vector<std::uint64_t> Bits(std::span<const double> values) {
  std::vector<std::uint64_t> bits;
  for (double value : values) bits.push_back(std::bit_cast<std::uint64_t>(value));
  return bits;
}

// A plate's stresses follow from its displacements: where there are too many of them for their 16-bit count
// the file leaves them out, and the reader works them out again to the bit. Where they fit they are kept.
TEST(Archive, KeepsThePlateStressesThatItsCountCannotHold) {
  const Drawing perforated = [] {
    Drawing plate = Rectangle(200, 200);
    for (int i = 0; i < 16; ++i)
      plate = WithHole(std::move(plate), {{25.0 + i % 4 * 50, 25.0 + i / 4 * 50}, 1});
    return plate;
  }();
  const Drawing plain = Rectangle(100, 50);
  for (const Drawing* plate : {&plain, &perforated}) {
    Analysis solved = PulledAtOneEnd(*plate, 100);
    ASSERT_EQ(Calculate(*plate, solved), std::nullopt);
    const Mesh& mesh = solved.mesh;
    // The count is a signed 16-bit word. 10922 triangles have 32766 stresses and fit; one more
    // makes 32769, which does not.
    const bool fits = 3 * mesh.triangles.size() <= 32767;
    // Makes sure that the two plates really fall on either side of the limit.
    EXPECT_EQ(fits, plate == &plain) << mesh.triangles.size();
    const Bytes bytes = Save({*plate, solved}).value();

    // The file ends with the count of the stresses, the stresses and the largest displacement.
    ByteWriter tail;
    // A count of zero tells the reader that the stresses were left out.
    tail.S16(fits ? 3 * mesh.triangles.size() : 0);
    if (fits) {
      for (double stress : mesh.task_array) tail.F64(stress);
    }
    tail.F64(mesh.largest_displacement);
    // Asking a span for more elements than it has is undefined, so a short file must stop the test
    // here.
    ASSERT_GE(bytes.size(), tail.Data().size());
    EXPECT_TRUE(std::ranges::equal(std::span(bytes).last(tail.Data().size()), tail.Data()));
    ByteWriter block;
    WriteMeshResults(block, mesh);
    EXPECT_EQ(block.Data().size(), MeshResultsBlockSize(mesh));

    const ArchiveBody body = Load(bytes).value();
    const Mesh& loaded = body.analysis.mesh;
    EXPECT_EQ(Bits(loaded.task_array), Bits(mesh.task_array)) << mesh.triangles.size();
    EXPECT_EQ(Bits(loaded.element_values), Bits(mesh.element_values));
    EXPECT_EQ(loaded.displacements, mesh.displacements);
    EXPECT_EQ(Bits({{loaded.largest_displacement}}), Bits({{mesh.largest_displacement}}));
    // Stresses that the reader worked out must not be written on the next save, or the two files
    // would differ.
    EXPECT_EQ(Save(body), bytes);

    // Once its material has changed, the file cannot give the plate back the stresses it was calculated
    // with: it gives them as they were, or none.
    Analysis changed = solved;
    // Only the material is replaced; the results still belong to the old one.
    changed.parameters.material = {.young = 70000, .poisson = 0.25};
    const Analysis reloaded = Load(Save({*plate, changed}).value()).value().analysis;
    EXPECT_EQ(reloaded.parameters.material, changed.parameters.material);
    if (fits) {
      EXPECT_EQ(Bits(reloaded.mesh.task_array), Bits(mesh.task_array));
    } else {
      Analysis uncalculated = changed;
      ClearResults(uncalculated);
      // The two safety factors are results as well and are set to zero here beside the call to
      // ClearResults.
      uncalculated.parameters.strength_safety = uncalculated.parameters.yield_safety = 0;
      EXPECT_EQ(reloaded, uncalculated);
    }
  }
}

// The stresses worked out from the hand-made triangle: (0, 0), (90, 0) and (0, 60), whose second corner
// moves by (0.1, 0.2), so that du/dx = 0.1 / 90 and dv/dx = 0.2 / 90. Not with a material that the file
// may not hold.
TEST(Archive, WorksOutThePlateStressesThatAFileLeavesOut) {
  const HandMadeBody file;
  // Only the count changes and the three stresses remain in the bytes. The reader takes the next
  // number, 40, as the largest displacement and leaves the rest unread.
  const Bytes without = file.With("task count", 0);
  const Mesh mesh = Load(without).value().analysis.mesh;
  // The plane stress factor E / (1 - nu * nu): 70000 / 0.9375 = 74666.67.
  const double g = 70000 / (1 - 0.25 * 0.25);
  ASSERT_EQ(mesh.task_array.size(), 3u);
  // Nodes 0 and 2 stay where they are, so nothing varies along y. The three stresses are about
  // 82.96, 20.74 and, for shear, 28000 * 0.2 / 90 = 62.22.
  EXPECT_NEAR(mesh.task_array[0], g * 0.1 / 90, 1e-12);
  EXPECT_NEAR(mesh.task_array[1], g * 0.25 * 0.1 / 90, 1e-12);
  EXPECT_NEAR(mesh.task_array[2], g * 0.75 / 2 * 0.2 / 90, 1e-12);
  // The element value is still the stored 42; only the stresses are worked out.
  EXPECT_EQ(mesh.element_values, (std::vector<double>{42}));
  EXPECT_TRUE(Load(without, 3).value().analysis.mesh.task_array.empty()) << "heat";
  // Of a triangle without area there are no stresses to work out: the file holds no results.
  const Analysis flat = Load(file.With("node index", 1, without)).value().analysis;
  EXPECT_TRUE(flat.mesh.nodes.empty() && flat.mesh.task_array.empty() && flat.parameters.max_result == 0);
  // Nor without displacements; a displacement count that is neither 0 nor 2n is refused.
  EXPECT_TRUE(Load(file.With("displacement count", 0, without)) == std::nullopt ||
              Load(file.With("displacement count", 0, without)).value().analysis.mesh.task_array.empty());
  EXPECT_EQ(Load(file.With("displacement count", 4, without)), std::nullopt);

  // Written as doubles so that With replaces all eight bytes. A ratio of 1 or -1 would make 1 - nu
  // * nu zero, so the rule must refuse it before any stress is worked out.
  for (const auto& [place, value] : {std::pair{"young", 0.0}, {"poisson", 1.0}, {"poisson", -1.0}}) {
    const Bytes bytes = file.With(place, value, without);
    ByteReader in(bytes);
    const ReadBody read = ReadArchiveBody(in, kPlaneStress);
    EXPECT_EQ(read.fault, BodyFault::kRefused) << place;
    EXPECT_NE(read.refusal.find("В файле"), std::string::npos) << read.refusal;
  }
}

TEST(Archive, HoldsAMeshBlockForATwistedSectionOrAPlate) {
  // Nine empty counts and the fixed blocks, as in the empty document above.
  const std::size_t without_mesh = 9 * 2 + 430;
  // Five counts of zero and the largest displacement.
  const std::size_t empty_mesh = 5 * 2 + 8;
  Analysis bent{.task = TaskType::kTorsionBending};
  // Without a torsional moment this mesh must not reach the file.
  bent.mesh.nodes = {{}};  // what an earlier run left
  const Bytes bytes = Save({{}, bent}).value();
  EXPECT_EQ(bytes.size(), without_mesh);
  EXPECT_EQ(Load(bytes, 1).value().analysis.mesh, Mesh{});

  // The moment alone brings the mesh block back. Its single node takes 17 bytes: two doubles and
  // the marker byte.
  bent.parameters.resultants.mz = 1;
  EXPECT_EQ(Save({{}, bent}).value().size(), without_mesh + empty_mesh + 17);
  // Plate tasks have the block even when their mesh is empty.
  for (TaskType task : {TaskType::kPlaneStress, TaskType::kHeat}) {
    EXPECT_EQ(Save({{}, {.task = task}}).value().size(), without_mesh + empty_mesh);
  }
}

TEST(Archive, LeavesOutStoredResultsThatAreNotFinite) {
  const Drawing plate = Rectangle(100, 50);
  Analysis solved = PulledAtOneEnd(plate, 100);
  ASSERT_EQ(Calculate(plate, solved), std::nullopt);
  // Each entry spoils one number in a different group of results.
  const std::function<void(Analysis&)> damages[] = {
      [](Analysis& a) { a.section.xc = NAN; },
      [](Analysis& a) { a.parameters.max_result = INFINITY; },
      [](Analysis& a) { a.parameters.yield_safety = NAN; },
      [](Analysis& a) { a.mesh.element_values.back() = -INFINITY; },
      [](Analysis& a) { a.mesh.displacements.front().y = NAN; },
      [](Analysis& a) { a.mesh.task_array[1] = NAN; },
  };
  for (const auto& damage : damages) {
    Analysis damaged = solved;
    damage(damaged);
    const Analysis loaded = Load(Save({plate, damaged}).value()).value().analysis;
    // The input survives, while all results go together, even those that were still finite: one
    // bad number makes the whole set doubtful.
    EXPECT_EQ(loaded.loading, solved.loading);
    EXPECT_EQ(loaded.parameters.material, solved.parameters.material);
    EXPECT_EQ(loaded.section, SectionProperties{});
    EXPECT_EQ(loaded.parameters.ResultRange(), ValueRange{});
    EXPECT_EQ(loaded.parameters.yield_safety, 0);
    EXPECT_TRUE(loaded.mesh.element_values.empty());
  }
}

TEST(Archive, IsNotWrittenWhenItCouldNotBeReadBack) {
  ArchiveBody many;
  // One more than a signed 16-bit count can hold.
  many.analysis.loading.point_fixings.resize(32768);
  EXPECT_FALSE(Save(many));
  ArchiveBody curved;
  // The format has no form for a polyline, so the writer must refuse the whole document and not
  // drop the entity.
  curved.drawing.Add(NewPolylineEntity({{0, 0}, {1, 1}}));
  EXPECT_FALSE(Save(curved));
}

TEST(ArchiveHeader, ChecksTheSignatureAndTheVersionOnly) {
  ByteWriter out;
  WriteArchiveHeader(out, kPlateMagic, 2);
  WriteArchiveHeader(out, kBeamMagic);
  // Words have their low byte first. After the signature and the version, the plate header holds
  // its task, 2, before the last word; the beam header has no task and is two bytes shorter.
  EXPECT_EQ(out.Data(), (Bytes{'K', 'X', 'D', 'F', 1, 0, 2, 0, 3, 0, 'M', 'R', 'V', 'F', 1, 0, 3, 0}));

  int task = 0;
  const auto accepts = [&](const Bytes& bytes) {
    ByteReader in(bytes);
    return ReadArchiveHeader(in, kPlateMagic, &task);
  };
  // The last word may hold anything, here 9 and 9.
  EXPECT_TRUE(accepts({'K', 'X', 'D', 'F', 1, 0, 3, 0, 9, 9}));
  EXPECT_EQ(task, 3);
  EXPECT_FALSE(accepts({'K', 'X', 'D', 'F', 2, 0, 3, 0, 3, 0}));
  EXPECT_FALSE(accepts({'M', 'R', 'V', 'F', 1, 0, 3, 0, 3, 0}));
  // That word must still be there in full: nine bytes are too few.
  EXPECT_FALSE(accepts({'K', 'X', 'D', 'F', 1, 0, 3, 0, 3}));
}

}  // namespace
}  // namespace kalvo
