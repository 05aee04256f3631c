/*
 * Runs the colour scheme dialog on a private copy of the set, then writes a set back whichever way
 * it closes. The command handlers change set_ at once, and the swatch and sample are painted from
 * set_, so a change shows after Repaint invalidates both. Add and Remove end in ListSchemes, which
 * brings the combo, its selection and the Remove button back in line with set_.
 */
#include "platform/controls/color_scheme_dialog.h"

#include <algorithm>

#include "platform/controls/option_dialog_templates.h"
#include "platform/graphics/decoration.h"
#include "platform/system/text.h"
#include "platform/ui/application.h"
#include "platform/ui/boxes.h"
#include "platform/ui/dialog.h"

namespace kalvo {
namespace {

using namespace scheme_dialog;

class SchemeDialog {
 public:
  SchemeDialog(Owner owner, const ColorSchemeSet& set, const SchemeSample& sample)
      : set_(set), dialog_(owner, Template(static_cast<int>(set.labels.size()))) {
    dialog_.SetItems(kElements, set_.labels);
    dialog_.Select(kElements, 0);
    dialog_.LimitText(kNewName, kMaxSchemeNameLength);
    dialog_.OnCommand(kSchemes, [this] { Choose(dialog_.Selection(kSchemes)); });
    dialog_.OnCommand(kElements, [this] { Repaint(); });
    dialog_.OnCommand(kChangeColor, [this] { ChangeColor(); });
    dialog_.OnCommand(kAdd, [this] { Add(); });
    dialog_.OnCommand(kRemove, [this] { Remove(); });
    PaintArea(kSwatch, [this](Canvas& canvas, Rect rect) { canvas.Fill(rect, SelectedColor()); });
    PaintArea(kSample, [this, sample](Canvas& canvas, Rect rect) { sample(canvas, rect, set_.Current()); });
    ListSchemes();
  }

  // Copies the set out, because the caller runs a temporary that is gone after the statement.
  std::optional<ColorSchemeSet> Run() { return dialog_.Run() == kOk ? std::optional(set_) : std::nullopt; }

 private:
  void PaintArea(int id, std::function<void(Canvas&, Rect)> paint) {
    Window& area = dialog_.Area(id);
    area.on_paint = [&area, paint = std::move(paint)](Canvas& canvas) {
      paint(canvas, area.ClientRect());
      DrawBevel(canvas, area.ClientRect(), kDarkGray, kDarkGray);
    };
  }

  // No selection counts as the first element. The index fits because a loaded scheme has one
  // colour for each label; at least one label is needed.
  Color& SelectedColor() { return set_.Current().colors.at(std::max(dialog_.Selection(kElements), 0)); }

  void Repaint() {
    dialog_.Area(kSwatch).Invalidate();
    dialog_.Area(kSample).Invalidate();
  }

  void ListSchemes() {
    std::vector<std::string> names;
    for (const ColorScheme& scheme : set_.schemes) names.push_back(scheme.name);
    dialog_.SetItems(kSchemes, names);
    dialog_.Select(kSchemes, set_.current);
    // The last scheme stays, as Current() needs one.
    dialog_.Enable(kRemove, names.size() > 1);
    Repaint();
  }

  void Choose(int index) {
    set_.current = std::max(index, 0);
    Repaint();
  }

  void ChangeColor() {
    SelectedColor() = AskColor(dialog_, SelectedColor()).value_or(SelectedColor());
    Repaint();
  }

  // A copy of the current scheme under a name that is not taken.
  void Add() {
    const std::string name(Trimmed(dialog_.Text(kNewName)));
    // An empty name would also end the list at the next load, which stops at the first entry
    // without a name.
    if (name.empty() || std::ranges::count(set_.schemes, name, &ColorScheme::name) > 0) {
      RefuseEntry(dialog_, kNewName, name.empty() ? kNoName : kNameTaken);
      return;
    }
    // The new element copies the colours before push_back can move the old ones.
    set_.schemes.push_back({name, set_.Current().colors});
    set_.current = static_cast<int>(set_.schemes.size()) - 1;
    dialog_.SetText(kNewName, "");
    ListSchemes();
  }

  void Remove() {
    set_.schemes.erase(set_.schemes.begin() + set_.current);
    // With three schemes and the third current, index 2 becomes 1; removing the first keeps 0, now
    // the former second.
    set_.current = std::max(set_.current - 1, 0);
    ListSchemes();
  }

  // Declared before dialog_, so it is destroyed after the dialog whose handlers read it.
  ColorSchemeSet set_;
  Dialog dialog_;
};

}  // namespace

std::optional<ColorScheme> EditStoredColorSchemes(Owner owner, const Settings& settings,
                                                  std::string_view section,
                                                  std::span<const SchemeColor> colors,
                                                  const SchemeSample& sample) {
  const ColorSchemeSet stored = LoadColorSchemes(settings, section, colors);
  const std::optional<ColorSchemeSet> edited = SchemeDialog(owner, stored, sample).Run();
  // A failed save only warns; the scheme chosen with OK is still returned.
  if (!SaveColorSchemes(settings, section, edited.value_or(stored))) {
    ShowMessage(owner, kSchemesNotSaved, kCaption, MessageIcon::kWarning);
  }
  if (!edited) return std::nullopt;
  return edited->Current();
}

void DrawLatticeSample(Canvas& canvas, Rect rect, Color ground, Color lattice, Color line) {
  constexpr int kCell = 15;
  const Canvas::Guard guard(canvas);
  canvas.Fill(rect, ground);
  canvas.SetPen({lattice});
  for (int x = rect.left; x < rect.right; x += kCell) canvas.Line({x, rect.top}, {x, rect.bottom});
  for (int y = rect.top; y < rect.bottom; y += kCell) canvas.Line({rect.left, y}, {rect.right, y});
  canvas.SetPen({line});
  // Rounded down to a lattice line: a height of 180 gives 6 * 15 = 90, a height of 100 gives 3 *
  // 15 = 45.
  const int middle = rect.top + rect.Height() / (2 * kCell) * kCell;
  canvas.Line({rect.left, middle}, {rect.right, middle});
}

}  // namespace kalvo
