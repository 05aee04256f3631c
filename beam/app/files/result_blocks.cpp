// The byte layout of the archived results.
#include "beam/app/files/result_blocks.h"

#include <algorithm>
#include <span>

namespace kalvo::beam {
namespace {

// Turns the calculated results into tagged records and back. Overloads of BlockField and
// CountField for the writer and the reader let ReactionsFields and VibrationFields state the field
// order once for both directions. Writing walks the two record tables and puts a tag before each
// payload; reading is handed the tag and fills the matching part of the results.
constexpr std::size_t kValueSize = 8;
constexpr std::string_view kReactionsTag = "R0";

constexpr struct {
  std::string_view tag;
  DiagramType type;
} kDiagramRecords[] = {
    {"R2", DiagramType::kVerticalMoment},
    {"R3", DiagramType::kHorizontalMoment},
    {"R4", DiagramType::kVerticalDeflection},
    {"R5", DiagramType::kHorizontalDeflection},
    {"R7", DiagramType::kVerticalSlope},
    {"R8", DiagramType::kHorizontalSlope},
    {"R9", DiagramType::kVerticalShear},
    {"RA", DiagramType::kHorizontalShear},
    {"RB", DiagramType::kTorsionMoment},
    {"RC", DiagramType::kTwist},
    {"RD", DiagramType::kStress},
};

constexpr struct {
  std::string_view tag;
  VibrationModes VibrationResults::*modes;
  // The file does not hold this number, so changing it would shift the shapes block that follows
  // the frequencies.
  std::size_t stored_frequencies;
} kVibrationRecords[] = {
    {"RE", &VibrationResults::vertical, 10},
    {"RF", &VibrationResults::horizontal, 10},
    {"RG", &VibrationResults::torsion, 7},
};

// A block is its size in bytes, then that many.
void BlockField(ByteWriter& out, std::span<const double> values) {
  out.U32(values.size() * kValueSize);
  for (double value : values) out.FiniteF64(value);
}

// The size comes from the file and the array's length bounds the copy: 24 bytes read into five
// values set the first three and leave zeros in the other two.
void BlockField(ByteReader& in, std::span<double> values) {
  std::size_t size = 0;
  in.U32(size);
  ByteReader block(in.Next(size));
  std::ranges::fill(values, 0);
  for (double& value : values.first(std::min(values.size(), block.Remaining() / kValueSize))) {
    block.FiniteF64(value);
  }
  // The block has a reader of its own, whose failure would be lost if it were not passed on.
  in.Require(block.Ok());
}

void CountField(ByteWriter& out, int count, int /*limit*/) { out.S16(count); }

// A count limited to 10 becomes 10 when the file says 300, and 0 when it says -1.
void CountField(ByteReader& in, int& count, int limit) {
  in.S16(count);
  count = std::clamp(count, 0, limit);
}

void ReactionsFields(auto& io, auto& statics) {
  CountField(io, statics.support_count, kMaxSupports);
  BlockField(io, statics.support_positions);
  BlockField(io, statics.vertical_reactions);
  BlockField(io, statics.horizontal_reactions);
}

// The frequency slots are stored whatever the count is, which keeps the record's layout fixed.
void VibrationFields(auto& io, auto& modes, std::size_t stored_frequencies) {
  CountField(io, modes.count, kModeSlots);
  for (std::size_t i = 0; i < stored_frequencies; ++i) io.FiniteF64(modes.frequencies[i]);
  BlockField(io, modes.shapes);
}

}  // namespace

void WriteResultBlocks(ByteWriter& out, const BeamResults& results) {
  out.Magic(kReactionsTag);
  ReactionsFields(out, results.statics);
  for (const auto& record : kDiagramRecords) {
    out.Magic(record.tag);
    BlockField(out, results.statics[record.type]);
  }
  for (const auto& record : kVibrationRecords) {
    out.Magic(record.tag);
    VibrationFields(out, results.vibrations.*record.modes, record.stored_frequencies);
  }
}

void ReadResultBlock(ByteReader& in, std::string_view tag, BeamResults& results) {
  if (tag == kReactionsTag) ReactionsFields(in, results.statics);
  for (const auto& record : kDiagramRecords) {
    if (tag == record.tag) BlockField(in, results.statics[record.type]);
  }
  for (const auto& record : kVibrationRecords) {
    if (tag == record.tag) VibrationFields(in, results.vibrations.*record.modes, record.stored_frequencies);
  }
}

}  // namespace kalvo::beam
