// The two file forms of a cross-section: a block of a beam archive, and a section file of its own.
#pragma once

#include <optional>

#include "beam/model/segment_section.h"
#include "core/analysis/archive/parameter_blocks.h"
#include "platform/system/bytes.h"

namespace kalvo::beam {

// A failure is left in the reader or writer. The mesh is not stored.
void WriteSegmentSection(ByteWriter& out, const SegmentSection& section);
void ReadSegmentSection(ByteReader& in, SegmentSection& section);

// What follows the header of an ".mvc" file.
struct SectionFile {
  Drawing drawing;
  SectionProperties properties;
  StoredView view;
};

void WriteSectionFile(ByteWriter& out, const SectionFile& file);
// Nothing when the data are short or damaged.
std::optional<SectionFile> ReadSectionFile(ByteReader& in);

}  // namespace kalvo::beam
