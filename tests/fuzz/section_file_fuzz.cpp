// A section file as the section editor takes it: read after its header, shown with the stored view and
// grid, and, with an outer contour, measured as the editor's Ok does.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "beam/app/files/section_format.h"
#include "beam/app/files/unit_code.h"
#include "core/analysis/archive/archive_header.h"
#include "core/analysis/section/section_properties.h"
#include "core/geometry/contour/contour.h"
#include "tests/fuzz/drawing_picture.h"
#include "tests/fuzz/offscreen.h"

namespace kalvo::beam {
namespace {

void Run(std::span<const std::uint8_t> bytes) {
  const Bytes data(bytes.begin(), bytes.end());
  ByteReader in(data);
  if (!ReadArchiveHeader(in, kBeamMagic)) return;
  std::optional<SectionFile> file = ReadSectionFile(in);
  if (!file) return;
  const StoredView& stored = file->view;
  ViewTransform view = FuzzView();
  SetViewState(view, UnitsIndexOf(stored.units), stored.zoom_x, stored.zoom_x, stored.origin);
  PaintDrawing(file->drawing, view, {.step = stored.grid_step}, stored.surface_shown, [](Canvas&, auto&) {});
  if (!file->drawing.surface.exists()) return;
  Progress progress;
  const SectionProperties properties = ComputeSectionProperties(file->drawing, progress);
  // Within the coordinates that a drawing takes in the area is a number; beyond them the editor's Ok says
  // that the section is too large, as it does of any section whose values are not all numbers.
  const Box2D box = ContoursBoundingBox(file->drawing).value_or(Box2D{});
  const bool within =
      Box2D{-kLargestCoordinate, kLargestCoordinate, kLargestCoordinate, -kLargestCoordinate}.Contains(box);
  if (within && !std::isfinite(properties.area)) std::abort();
}

}  // namespace
}  // namespace kalvo::beam

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kalvo::StartOffscreenApplication();
  kalvo::beam::Run({data, size});
  return 0;
}
