// The byte layouts of a segment's section and of the section file.
#include "beam/app/files/section_format.h"

#include <algorithm>
#include <cmath>

#include "beam/app/files/unit_code.h"
#include "core/analysis/archive/drawing_blocks.h"
#include "core/analysis/archive/mesh_block.h"
#include "platform/system/length_units.h"

namespace kalvo::beam {
namespace {

// Lays out a segment's section within a beam archive, and the section file that stands alone.
// Field functions templated on the stream serve both directions, with overloads for the writer and
// the reader where the two differ, so the order of calls in them is the byte layout. Damaged input
// is left as a failure in the stream, which ReadSectionFile turns into an empty result. Unit
// codes, zooms and the grid type are instead brought to usable values.
constexpr std::size_t kViewSize = 250;
constexpr std::size_t kViewPadding = 60;
constexpr std::size_t kTaskParametersSize = 202;

// Every calculation builds on the properties, so none of them may be NaN or infinite.
template <typename Io>
struct FiniteOnly {
  Io& io;
  void F64(auto& value) { io.FiniteF64(value); }
};

// SectionPropertiesFields gets the wrapper in place of the stream, so the F64 calls it makes end
// up in FiniteF64.
template <typename Io>
void PropertiesFields(Io& io, auto& properties) {
  FiniteOnly<Io> finite{io};
  SectionPropertiesFields(finite, properties);
}

void ColorField(ByteWriter& out, Color color) { out.U32(color.ToBgr()); }

void ColorField(ByteReader& in, Color& color) {
  std::uint32_t bgr = 0;
  in.U32(bgr);
  color = Color::Bgr(bgr);
}

// The order of the list is the order in the file. Deducing the pointer type lets one list serve
// both a const section being written and a mutable one being read.
void ColorsFields(auto& io, auto& c) {
  ColorField(io, c.background);
  io.Zeros(4);
  for (auto* color :
       {&c.dynamic, &c.selected, &c.object, &c.active, &c.auxiliary, &c.outer_contour, &c.inner_contour,
        &c.force, &c.text, &c.text_background, &c.surface, &c.fixing, &c.grid}) {
    ColorField(io, *color);
  }
}

// Stored as a corner and a size: edges 10, 20, 110, 70 are written as 10, 20, 100, 50.
void RectField(ByteWriter& out, const Rect& rect) {
  for (int value : {rect.left, rect.top, rect.Width(), rect.Height()}) out.S16(value);
}

void RectField(ByteReader& in, Rect& rect) {
  Point corner;
  Size size;
  for (int* value : {&corner.x, &corner.y, &size.width, &size.height}) in.S16(*value);
  rect = Rect::At(corner, size);
}

void LayoutFields(auto& io, auto& editor) {
  for (auto& rect : editor.layout) RectField(io, rect);
  io.Zeros(16);
  for (auto* shown : {&editor.toolbar_shown, &editor.rulers_shown, &editor.status_shown}) io.S16(*shown);
  io.S16(editor.fourth_layout_flag);
  io.Zeros(4);
}

// Nineteen doubles take 152 bytes, nineteen 16-bit numbers 38 and the padding 60, which makes the
// 250 of kViewSize. A field added here has to be taken out of the padding, or ViewsFields cuts the
// three views at the wrong places.
void ViewFields(auto& io, auto& view, auto& unit_code) {
  io.FiniteF64(view.client_width_mm);
  io.FiniteF64(view.client_height_mm);
  for (auto* value : {&view.viewport.x0, &view.viewport.y0, &view.viewport.width, &view.viewport.height}) {
    io.S16(*value);
  }
  for (auto* value :
       {&view.world.x0, &view.world.y0, &view.world.width, &view.world.height, &view.zoom_x, &view.zoom_y}) {
    io.FiniteF64(*value);
  }
  for (auto* value : {&view.units_per_mm_x, &view.units_per_mm_y, &view.units_per_pixel_x,
                      &view.units_per_pixel_y, &view.pick_tolerance_x, &view.pick_tolerance_y}) {
    io.S16(*value);
  }
  for (auto* axis : {&view.scroll_x, &view.scroll_y}) {
    for (auto* value : {&axis->minimum, &axis->maximum, &axis->line_step, &axis->page_step}) io.S16(*value);
  }
  for (auto* axis : {&view.extents_x, &view.extents_y}) {
    for (auto* value : {&axis->minimum, &axis->maximum, &axis->centre, &axis->line_step, &axis->page_step}) {
      io.FiniteF64(*value);
    }
  }
  io.FiniteF64(view.mm_per_unit);
  io.S16(unit_code);
  io.Zeros(kViewPadding);
}

void WriteView(ByteWriter& out, const ViewTransform& view) {
  const int unit_code = UnitCodeOf(view.units_index);
  ViewFields(out, view, unit_code);
}

// The rest of a stored view describes a window of another run, and is worked out anew.
ViewTransform ReadView(ByteReader& in) {
  ViewTransform stored;
  int unit_code = 0;
  ViewFields(in, stored, unit_code);

  ViewTransform view;
  SetUnitsIndex(view, UnitsIndexOf(unit_code));
  // Zero, subnormal, infinite and NaN zooms fail isnormal, and negative ones fail the second test.
  // Unless both axes pass, the default zoom stays.
  const auto valid_zoom = [](double zoom) { return std::isnormal(zoom) && zoom > 0; };
  if (valid_zoom(stored.zoom_x) && valid_zoom(stored.zoom_y)) SetViewZoom(view, stored.zoom_x, stored.zoom_y);
  view.world.x0 = stored.world.x0;
  view.world.y0 = stored.world.y0;
  return view;
}

// The edit view and those of its two rulers, which follow from it. Views that a file held go back as
// they were, so that a section that is not edited again is saved unchanged.
void ViewsFields(ByteWriter& out, const SectionEditorState& editor) {
  // Three views of 250 bytes make 750. With any other length the edit view is written from its
  // present state and the rulers get default views.
  if (editor.stored_views.size() == 3 * kViewSize) return out.Raw(editor.stored_views);
  WriteView(out, editor.view);
  WriteView(out, {});
  WriteView(out, {});
}

void ViewsFields(ByteReader& in, SectionEditorState& editor) {
  const std::span<const std::uint8_t> views = in.Next(3 * kViewSize);
  // A second reader over the same bytes allows them to be both decoded and kept. Its failure has
  // to be handed to the outer reader below.
  ByteReader stored(views);
  editor.view = ReadView(stored);
  for (int ruler = 0; ruler < 2; ++ruler) ReadView(stored);  // only checked: they follow from the edit view
  in.Require(stored.Ok());
  // The span owns nothing, so the section takes a copy that ViewsFields can write back later.
  editor.stored_views.assign(views.begin(), views.end());
}

void SectionFields(auto& io, auto& section) {
  auto& editor = section.editor;
  PropertiesFields(io, section.properties);
  io.S16(editor.palette_number);
  ColorsFields(io, editor.colors);
  LayoutFields(io, editor);
  ViewsFields(io, editor);
  io.FiniteF64(editor.grid.step);
  io.S16(editor.grid.type);
  Color grid_color = editor.colors.grid;  // a duplicate; the one among the colours holds
  ColorField(io, grid_color);
  io.FiniteF64(editor.cursor_step);
  io.FiniteF64(section.torsional_stiffness);
  // Runs in both directions, so a section with an unusable step fails when it is saved just as it
  // does when it is loaded.
  io.Require(IsUsableLength(editor.grid.step) && IsUsableLength(editor.cursor_step));
}

}  // namespace

void WriteSegmentSection(ByteWriter& out, const SegmentSection& section) {
  WriteEntityLists(out, section.drawing);
  WriteSurface(out, section.drawing);
  SectionFields(out, section);
}

void ReadSegmentSection(ByteReader& in, SegmentSection& section) {
  ReadEntityLists(in, section.drawing);
  ReadSurface(in, section.drawing);
  SectionFields(in, section);
  // The stream stores the file's number in the enum as it stands, hence the pass through
  // GridTypeOf afterwards.
  section.editor.grid.type = GridTypeOf(static_cast<int>(section.editor.grid.type));
}

// The format has room for task parameters and a mesh; a beam's section editor has neither.
void WriteSectionFile(ByteWriter& out, const SectionFile& file) {
  const TaskParameters no_task;
  WriteEntityLists(out, file.drawing);
  WriteSurface(out, file.drawing);
  TaskParametersFields(out, no_task);
  PropertiesFields(out, file.properties);
  StoredViewFields(out, file.view);
  // The mesh comes last, which lets ReadSectionFile stop before it.
  WriteMeshResults(out, Mesh{});
}

std::optional<SectionFile> ReadSectionFile(ByteReader& in) {
  SectionFile file;
  ReadEntityLists(in, file.drawing);
  ReadSurface(in, file.drawing);
  // Has to cover exactly the bytes that TaskParametersFields writes, or the properties would be
  // read from the wrong place.
  in.Zeros(kTaskParametersSize);
  PropertiesFields(in, file.properties);
  StoredViewFields(in, file.view);
  // One test at the end is enough, because failures of the earlier reads stay in the reader.
  if (!in.Require(IsUsableLength(file.view.grid_step) && IsUsableLength(file.view.cursor_step)))
    return std::nullopt;
  return file;
}

}  // namespace kalvo::beam
