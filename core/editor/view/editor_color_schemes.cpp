/*
 * Fills an editor's colours from a stored scheme, either straight from the settings or after the
 * scheme dialog. A scheme is a plain list of colours, and one table of slots ties each position in
 * it to a label and a field of the colours. Labels, standard values and the applying of a scheme
 * all go through the same filtered table, so their positions agree for a given store.
 */
#include "core/editor/view/editor_color_schemes.h"

#include <vector>

#include "platform/controls/color_scheme_dialog.h"

namespace kalvo {
namespace {

constexpr std::string_view kSection = "PALETTE";

struct Slot {
  std::string_view label;
  // A pointer to member, so one slot can read the standard colours and write to any other set.
  Color EditorColors::*color;
  bool for_loads = false;
};

// In the order of a scheme's colours.
constexpr Slot kSlots[] = {
    {"Фон", &EditorColors::background},
    {"Динамический объект", &EditorColors::dynamic},
    {"Выделенный объект", &EditorColors::selected},
    {"Объект", &EditorColors::object},
    {"Активный объект", &EditorColors::active},
    {"Вспомогательный объект", &EditorColors::auxiliary},
    {"Внешний контур", &EditorColors::outer_contour},
    {"Внутренний контур", &EditorColors::inner_contour},
    {"Закрепление", &EditorColors::fixing, true},
    {"Сила", &EditorColors::force, true},
    {"Текст", &EditorColors::text},
    {"Фон текста", &EditorColors::text_background},
    {"Поверхность", &EditorColors::surface},
    {"Сетка", &EditorColors::grid},
};

std::vector<Slot> SlotsOf(const EditorColorStore& store) {
  std::vector<Slot> slots(std::begin(kSlots), std::end(kSlots));
  // Without loads, fixing and force drop out and 12 of the 14 slots remain. Later ones move up:
  // text goes from index 10 to 8.
  if (!store.has_loads) std::erase_if(slots, [](const Slot& slot) { return slot.for_loads; });
  return slots;
}

std::vector<SchemeColor> SchemeColors(const EditorColorStore& store) {
  // A default-constructed set supplies the standard colour of each slot.
  const EditorColors standard;
  std::vector<SchemeColor> colors;
  for (const Slot& slot : SlotsOf(store)) colors.push_back({slot.label, standard.*slot.color});
  return colors;
}

void ApplyColorScheme(const EditorColorStore& store, const ColorScheme& scheme, EditorColors& colors) {
  std::size_t index = 0;
  // Fields without a slot in this store keep their value. A scheme with fewer colours than slots
  // makes at() throw.
  for (const Slot& slot : SlotsOf(store)) colors.*slot.color = scheme.colors.at(index++);
}

}  // namespace

void LoadEditorColors(const EditorColorStore& store, EditorColors& colors) {
  const ColorSchemeSet set = LoadColorSchemes(Settings(store.settings_file), kSection, SchemeColors(store));
  ApplyColorScheme(store, set.Current(), colors);
}

void EditColorSchemes(Owner owner, const EditorColorStore& store, EditorColors& colors) {
  const auto draw_example = [&store](Canvas& canvas, Rect rect, const ColorScheme& scheme) {
    EditorColors example;
    ApplyColorScheme(store, scheme, example);
    DrawLatticeSample(canvas, rect, example.background, example.active, example.object);
  };
  const std::optional<ColorScheme> chosen = EditStoredColorSchemes(
      owner, Settings(store.settings_file), kSection, SchemeColors(store), draw_example);
  // Without a chosen scheme the caller's colours stay as they were.
  if (chosen) ApplyColorScheme(store, *chosen, colors);
}

}  // namespace kalvo
