// The keys of "marvek.ini" that belong to the main window.
#include "beam/app/windows/beam_settings.h"

#include <cmath>
#include <cstdint>

#include "beam/app/dialogs/messages.h"
#include "beam/app/files/unit_code.h"
#include "platform/controls/color_scheme_dialog.h"
#include "platform/system/settings.h"
#include "platform/system/text.h"

namespace kalvo::beam {
namespace {

// Loads and stores the editor's units, palette number, grid, cursor step and zoom along with the
// calculation type, and applies colour schemes to the palette. Lengths are held in millimetres but
// stored in the user's unit, so the unit must be known before a step is converted. kSchemeSlots
// ties the colours of a scheme to palette members by position.
constexpr std::string_view kEditorSection = "editor";
constexpr std::string_view kCalcSection = "CALC";
constexpr std::string_view kPaletteSection = "BEAM PALETTE";

// The colours of "Default Scheme" are those of the first built-in palette, which a first start shows.
constexpr struct {
  SchemeColor color;
  Color BeamPalette::*slot;
} kSchemeSlots[] = {
    {{"Background", kLightGray}, &BeamPalette::background},
    {{"Rubber Object", Color::Rgb(0x800000)}, &BeamPalette::rubber},
    {{"Text", kBlack}, &BeamPalette::text},
    {{"Text Background", kLightGray}, &BeamPalette::text_background},
    {{"Segment Filling", kWhite}, &BeamPalette::segment_filling},
    {{"Segment Border", kBlack}, &BeamPalette::segment_border},
    {{"Axial Line", Color::Rgb(0xFF0000)}, &BeamPalette::axial_line},
    {{"Grid", Color::Rgb(0x00FFFF)}, &BeamPalette::grid},
    {{"Force", Color::Rgb(0xFF0000)}, &BeamPalette::force},
    {{"Bases", Color::Rgb(0x800080)}, &BeamPalette::bases},
};

// Colours are matched by index and not by name, so a scheme needs at least as many as there are
// slots; with fewer, at() throws.
void ApplyBeamColorScheme(const ColorScheme& scheme, BeamPalette& palette) {
  for (std::size_t i = 0; i < std::size(kSchemeSlots); ++i)
    palette.*kSchemeSlots[i].slot = scheme.colors.at(i);
}

// Paints from a temporary palette, so trying out a scheme leaves the editor's own palette alone.
void DRAWBEAMCOLORSCHEMEEXAMPLE(Canvas& canvas, Rect rect, const ColorScheme& scheme) {
  BeamPalette palette;
  ApplyBeamColorScheme(scheme, palette);
  DrawLatticeSample(canvas, rect, palette.background, palette.grid, palette.axial_line);
}

// A key that is missing or not positive leaves the value.
void ReadPositive(const Settings& file, std::string_view key, double factor, double& value) {
  // A missing key reads as 0 and fails the test below, as a NaN does. With a factor of 10 mm per
  // unit, a stored 2.5 becomes 25 mm.
  const double stored = file.Number(kEditorSection, key, 0) * factor;
  if (stored > 0 && std::isfinite(stored)) value = stored;
}

}  // namespace

void ReadEditorSettings(BeamEditorSettings& settings, double& section_cursor_step) {
  const Settings file(kMarvekSettingsFile);
  double zoom = 1;
  ReadPositive(file, "scale", 1, zoom);
  // Has to precede the two steps below, which are scaled by the mm_per_unit set here. A missing
  // unit reads as code 1, which is index 0, millimetres.
  SetViewState(settings.view, UnitsIndexOf(file.Integer(kEditorSection, "units", 1)), zoom, zoom, {});
  settings.palette = BuiltInBeamPalette(file.Integer(kEditorSection, "pal", 0));
  settings.grid.type = GridTypeOf(file.Integer(kEditorSection, "gridtype", 1));
  ReadPositive(file, "gridstep", settings.view.mm_per_unit, settings.grid.step);
  ReadPositive(file, "crstep", settings.view.mm_per_unit, section_cursor_step);
}

void WriteEditorSettings(const BeamEditorSettings& settings, double section_cursor_step) {
  const ViewTransform& view = settings.view;
  // Undoes the scaling of ReadEditorSettings: 25 mm at 10 mm per unit is written as 2.500000. The
  // horizontal zoom stands for both axes, as the reader applies one scale to both.
  Settings(kMarvekSettingsFile)
      .Write(kEditorSection, {{"units", std::to_string(UnitCodeOf(view.units_index))},
                              {"pal", std::to_string(settings.palette.number)},
                              {"gridtype", std::to_string(static_cast<int>(settings.grid.type))},
                              {"gridstep", Format("%f", settings.grid.step / view.mm_per_unit)},
                              {"crstep", Format("%f", section_cursor_step / view.mm_per_unit)},
                              {"scale", Format("%f", view.zoom_x)}});
}

// An archive has 16 bits for it.
CalcType ReadCalcType() {
  // The cast wraps numbers outside the range: 65537 becomes 1, and 40000 becomes -25536.
  return static_cast<std::int16_t>(Settings(kMarvekSettingsFile).Integer(kCalcSection, "TYPE", 0));
}

void WriteCalcType(CalcType calc_type) {
  Settings(kMarvekSettingsFile).Write(kCalcSection, {{"TYPE", std::to_string(calc_type)}});
}

// Cancel leaves the drawing's colours as they are.
void EditBeamColorSchemes(Owner owner, BeamPalette& palette) {
  std::vector<SchemeColor> colors;
  // Keeps the order of kSchemeSlots, on which ApplyBeamColorScheme relies when the chosen scheme
  // comes back.
  for (const auto& each : kSchemeSlots) colors.push_back(each.color);
  const std::optional<ColorScheme> chosen = EditStoredColorSchemes(
      owner, Settings(kMarvekSettingsFile), kPaletteSection, colors, DRAWBEAMCOLORSCHEMEEXAMPLE);
  if (chosen) ApplyBeamColorScheme(*chosen, palette);
}

}  // namespace kalvo::beam
