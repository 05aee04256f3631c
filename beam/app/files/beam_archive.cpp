// The byte layout of a beam archive.
#include "beam/app/files/beam_archive.h"

#include <cmath>
#include <string>
#include <utility>

#include "beam/app/files/result_blocks.h"
#include "beam/app/files/section_format.h"
#include "beam/app/files/unit_code.h"
#include "platform/system/text.h"
#include "resources/marvek/strings.h"

namespace kalvo::beam {
namespace {

namespace tag {
// Turns a beam document and its view into a run of tagged records and back. Templates such as
// ItemFields serve the writer and the reader alike, so both follow the same field order and the
// same checks. Segments come before items, loads and supports, because the reader checks those
// against the beam it has built so far. A failure is kept in the stream, which the reading loop
// asks after each record. The reader fills local copies and hands them over only after the end
// tag.
constexpr std::string_view kStart = "00";
constexpr std::string_view kAxis = "BG";
constexpr std::string_view kSegment = "BS";
constexpr std::string_view kItem = "BL";
constexpr std::string_view kLoad = "BD";
constexpr std::string_view kSupport = "BB";
constexpr std::string_view kView = "GW";
constexpr std::string_view kCalcType = "CT";
constexpr std::string_view kMaterial = "MT";
constexpr std::string_view kClamps = "BF";
constexpr std::string_view kEnd = "BE";
}  // namespace tag

template <typename Enum>
void EnumField(auto& io, auto& value, Enum first, Enum last) {
  // The value goes through the stream first, so that on reading the test sees what was just read.
  // The test is a plain range, so the enumerators from `first` to `last` must be consecutive.
  io.S16(value);
  io.Require(value >= first && value <= last);
}

void SegmentFields(auto& io, auto& s) {
  for (auto* value : {&s.scale_h, &s.scale_v, &s.x_start, &s.length, &s.size}) io.FiniteF64(*value);
  // The size alone may be zero, and x_start may have either sign.
  io.Require(s.scale_h > 0 && s.scale_v > 0 && s.length > 0 && s.size >= 0);
}

std::string Word(const std::string& text) { return text; }
std::string Word(double value) { return ExactDecimal(value); }

// The words of a refusal, for a file that holds a value that the dialogs do not take.
std::string Refusal(int format_id, const auto&... words) {
  const std::string format = MarvekString(format_id);
  // Numbers arrive as text too, so the formats need a string place for every word. The temporary
  // strings live until Format returns.
  return Format(format.c_str(), Word(words).c_str()...);
}

std::string ItemRefusal(const BeamItem& item) {
  const bool weighs = item.kind == ItemKind::kMass || item.kind == ItemKind::kInertia;
  // The names are consecutive string ids in the order of ItemKind.
  const std::string name = MarvekString(text::kItemNames + static_cast<int>(item.kind));
  const std::string allowed = MarvekString(weighs ? text::kAboveZero : text::kOtherThanZero);
  return Refusal(text::kFileItemValue, name, item.modulus, item.position, allowed);
}

void ItemFields(auto& io, auto& item) {
  EnumField(io, item.kind, ItemKind::kRadialForce, ItemKind::kMass);
  for (auto* value : {&item.position, &item.modulus, &item.angle, &item.vertical, &item.horizontal}) {
    io.FiniteF64(*value);
  }
  io.Text(item.name, kMaxItemNameLength + 1);
  io.Text(item.index, kMaxItemNameLength + 1);
  // Admit comes with words for the user, which LoadArchiveFile shows in place of its message about
  // a damaged file; a failed Require has none.
  io.Admit(HasItemValue(item), [&] { return ItemRefusal(item); });
}

void LoadFields(auto& io, auto& load) {
  for (auto* value : {&load.x_from, &load.x_to, &load.q_from, &load.q_to}) io.FiniteF64(*value);
  EnumField(io, load.plane, LoadPlane::kVertical, LoadPlane::kHorizontal);
  io.Require(HasLoadIntensity(load) && HasLoadSpan(load));
}

void SupportFields(auto& io, auto& support) {
  EnumField(io, support.type, SupportType::kHinge, SupportType::kElastic);
  io.FiniteF64(support.position);
  io.FiniteF64(support.stiffness);
  io.Admit(HasSupportStiffness(support),
           [&] { return Refusal(text::kFileStiffness, support.stiffness, support.position); });
}

void MaterialFields(auto& io, auto& m) {
  for (auto* value : {&m.strength, &m.young, &m.density, &m.poisson}) io.FiniteF64(*value);
  // `place` counts along with the table, so the strings from kMaterialNames on must stand in the
  // order of kMaterialRanges.
  for (int place = 0; const MaterialRange& range : kMaterialRanges) {
    io.Admit(range.Admits(m.*range.value), [&] {
      return Refusal(text::kFileMaterial, MarvekString(text::kMaterialNames + place), m.*range.value,
                     range.lowest, range.highest);
    });
    ++place;
  }
}

void ClampFields(auto& io, auto& beam) {
  io.S16(beam.clamped_left);
  io.S16(beam.clamped_right);
}

void ViewFields(auto& io, auto& view) {
  for (auto* value : {&view.world.x0, &view.world.y0, &view.zoom_x, &view.zoom_y}) io.FiniteF64(*value);
  io.Require(view.zoom_x > 0 && view.zoom_y > 0);
}

void WriteViewBlock(ByteWriter& out, const ViewTransform& view) {
  ViewFields(out, view);
  // The archive holds a unit code and not the program's index; ReadViewBlock turns it back.
  out.S16(UnitCodeOf(view.units_index));
}

void ReadViewBlock(ByteReader& in, ViewTransform& view) {
  ViewFields(in, view);
  int unit_code = 0;
  in.S16(unit_code);
  SetUnitsIndex(view, UnitsIndexOf(unit_code));
}

void ReadSegment(ByteReader& in, Beam& beam) {
  BeamSegment segment;
  SegmentFields(in, segment);
  ReadSegmentSection(in, segment.section);
  // A segment that was cut short or refused must not get into the beam.
  if (!in.Ok()) return;
  InsertSegment(beam, std::move(segment));
  // A sum of lengths can overflow, and a length can vanish in the rounding of a far abscissa.
  if (!in.Require(std::isfinite(beam.x_left) && std::isfinite(beam.x_right))) return;
  in.Admit(KeepsSegmentLengths(beam), [&] {
    const std::string format = MarvekString(text::kFileSegmentLength);
    return Format(format.c_str(), ExactDecimal(ShortestSegment(beam)->length).c_str(),
                  ExactDecimal(beam.x_left).c_str(), ExactDecimal(beam.x_right).c_str(),
                  LeastSegmentLength(beam.x_left, beam.x_right));
  });
}

std::string ReadTag(ByteReader& in) {
  const auto letters = in.Next(2);
  return {letters.begin(), letters.end()};
}

// A record has no length, so an unknown tag is taken to have no payload.
void ReadRecord(ByteReader& in, std::string_view name, BeamDocument& document, ViewTransform& view) {
  Beam& beam = document.beam;
  if (name == tag::kAxis) {
    in.FiniteF64(beam.axis_y);
  } else if (name == tag::kSegment) {
    ReadSegment(in, beam);
  } else if (name == tag::kItem) {
    // What the file puts off the beam, or before its segments, is damage: dropped, it would change the
    // loading; kept, it would stand on an overhang that is not there.
    BeamItem item;
    ItemFields(in, item);
    in.Require(AddBeamItem(beam, item));
  } else if (name == tag::kLoad) {
    DistributedLoad load;
    LoadFields(in, load);
    // A failed test ends the loop in ReadBeamArchive, which then drops the whole loaded document,
    // the load added below included.
    in.Require(IsOnBeam(beam, load.x_from) && IsOnBeam(beam, load.x_to));
    AddDistributedLoad(beam, WithOrderedEnds(load));
  } else if (name == tag::kSupport) {
    BeamSupport support;
    SupportFields(in, support);
    in.Require(AddBeamSupport(beam, support));
  } else if (name == tag::kView) {
    ReadViewBlock(in, view);
  } else if (name == tag::kCalcType) {
    in.S16(document.calc_type);
  } else if (name == tag::kMaterial) {
    MaterialFields(in, beam.material);
  } else if (name == tag::kClamps) {
    ClampFields(in, beam);
  } else {
    // Every name not matched above lands here, so a new kind of record needs its branch before
    // this one.
    ReadResultBlock(in, name, document.results);
  }
}

void WriteParts(ByteWriter& out, const Beam& beam) {
  // Segments go first: an item on the last segment passes the check in ReadRecord only once that
  // segment is in the beam.
  for (const BeamSegment& segment : beam.segments) {
    out.Magic(tag::kSegment);
    SegmentFields(out, segment);
    WriteSegmentSection(out, segment.section);
  }
  for (const BeamItem& item : BeamItems(beam)) {
    out.Magic(tag::kItem);
    ItemFields(out, item);
  }
  for (const DistributedLoad& load : beam.loads) {
    out.Magic(tag::kLoad);
    LoadFields(out, load);
  }
  for (const BeamSupport& support : BeamSupports(beam)) {
    out.Magic(tag::kSupport);
    SupportFields(out, support);
  }
}

}  // namespace

void WriteBeamArchive(ByteWriter& out, const BeamDocument& document, const ViewTransform& view) {
  const Beam& beam = document.beam;
  // Without a defined beam nothing is written, not even the start tag.
  if (!BeamIsDefined(beam)) return;
  out.Magic(tag::kStart);
  out.Magic(tag::kAxis);
  out.FiniteF64(beam.axis_y);
  WriteParts(out, beam);
  out.Magic(tag::kView);
  WriteViewBlock(out, view);
  out.Magic(tag::kCalcType);
  out.S16(document.calc_type);
  out.Magic(tag::kMaterial);
  MaterialFields(out, beam.material);
  out.Magic(tag::kClamps);
  ClampFields(out, beam);
  WriteResultBlocks(out, document.results);
  out.Magic(tag::kEnd);
}

bool ReadBeamArchive(ByteReader& in, BeamDocument& document, ViewTransform& view) {
  BeamDocument loaded;
  // A file may lack these records, and then the values already in use stay. The rest starts as in
  // a new document.
  loaded.beam.material = document.beam.material;
  loaded.beam.axis_y = document.beam.axis_y;
  loaded.calc_type = document.calc_type;
  ViewTransform loaded_view = view;

  in.Magic(tag::kStart);
  // Ok is asked before the name is compared, because after a failed read the letters mean nothing.
  for (std::string name = ReadTag(in); in.Ok() && name != tag::kEnd; name = ReadTag(in)) {
    ReadRecord(in, name, loaded, loaded_view);
  }
  if (!in.Ok()) return false;
  if (!BeamIsDefined(loaded.beam)) ClearBeam(loaded.beam);  // loads and clamps need a beam
  // Reached only when the whole file was good, so a failed load leaves the caller's document and
  // view as they were.
  document = std::move(loaded);
  view = loaded_view;
  return true;
}

}  // namespace kalvo::beam
