/*
 * Runs a calculation on a checked document and turns the findings it returns into message boxes.
 * RunCalculation tests the input, then hands over to CalculateWithProgress, which keeps a progress
 * window open for as long as the calculation lasts. One table joins findings to their texts and
 * serves both the message boxes and DesignTablesWarning, so a finding reads the same in both
 * places.
 */
#include "bearing/ui/calculate_command.h"

#include "bearing/calc/calculation.h"
#include "bearing/calc/fluid_bearing.h"
#include "bearing/ui/look.h"
#include "bearing/ui/record_form.h"
#include "platform/graphics/decoration.h"
#include "platform/system/text.h"
#include "platform/ui/boxes.h"

namespace kalvo::bearing {
namespace {

// Open from construction to destruction.
class BearingProgressDialog : public Progress {
 public:
  explicit BearingProgressDialog(Owner owner) : dialog_(owner, ProgressDlg()) {
    bar_.on_paint = [this](Canvas& canvas) { Paint(canvas); };
    dialog_.OnCommand(kCancel, [] {});  // the calculation always runs to its end
    dialog_.Show();
  }

  void SetPercent(int percent) override {
    percent_ = percent;
    // Invalidate just marks the bar as stale; Update paints it within this call, while the
    // calculation is still running.
    bar_.Invalidate();
    bar_.Update();
  }

 private:
  // The text is white over the red part and black over the grey, where white would hardly show.
  void Paint(Canvas& canvas) const {
    DrawPanel(canvas, bar_.ClientRect(), kLightGray, kDarkGray, kWhite);
    const Rect inside = bar_.ClientRect().Inset(1);
    // Dividing by 100.0 keeps the fraction: 25 percent gives 0.25, where an integer division would
    // give 0 until 100 is reached.
    const Rect done = RelativeRect(inside, 0, percent_ / 100.0, 0, 1);
    canvas.Fill(done, kRed);
    canvas.SetTextAlign(AlignX::kCenter, AlignY::kMiddle);
    const std::string text = Format("%d%% %s", percent_, Text(Str::kDone).c_str());
    // The whole text is drawn twice at the same centre, clipped to one part each time, so a letter
    // across the boundary changes colour in the middle.
    for (const auto& [part, colour] :
         {std::pair{done, kWhite}, {Rect{done.right, inside.top, inside.right, inside.bottom}, kBlack}}) {
      Canvas::Guard guard(canvas);
      canvas.Clip(part);
      canvas.SetTextColor(colour);
      canvas.Text(inside.Center(), text);
    }
  }

  Dialog dialog_;
  // Taken from dialog_, which must therefore be declared before it.
  Window& bar_ = dialog_.Area(kDrawingArea);
  int percent_ = 0;
};

struct FindingMessage {
  Finding finding;
  Str text;
  Str caption = Str::kWarningCaption;
  MessageIcon icon = MessageIcon::kWarning;
};

// Calculate's findings must each have a row, because the lookup in RunCalculation uses its result
// without testing for the end. A row that stops after the text gets the warning caption and icon.
constexpr FindingMessage kFindingMessages[] = {
    {Finding::kRadialOilTooHot, Str::kRadialOilTooHot},
    {Finding::kThrustOilTooHot, Str::kThrustOilTooHot},
    {Finding::kFilmTooThin, Str::kFilmTooThin},
    {Finding::kAxialForceTooLarge, Str::kAxialForceTooLarge, Str::kCannotWorkCaption, MessageIcon::kNone},
    {Finding::kNoFiniteResult, Str::kNoFiniteResult, Str::kCannotWorkCaption, MessageIcon::kError},
    {Finding::kHeatUnbalanced, Str::kHeatUnbalanced, Str::kCannotWorkCaption, MessageIcon::kError},
    {Finding::kShorterThanDesignTables, Str::kShorterThanDesignTables},
    {Finding::kLongerThanDesignTables, Str::kLongerThanDesignTables},
};

// The dialog is a local, so it is gone before the caller shows the first message.
std::vector<Finding> CalculateWithProgress(Owner owner, Document& document, RandomSequence& random) {
  BearingProgressDialog progress(owner);
  return Calculate(document, random, progress);
}

}  // namespace

void RunCalculation(Owner owner, Document& document, RandomSequence& random) {
  if (!document.CanCalculate()) return;
  if (const InputCheck error = CheckDocumentInput(document)) return ShowInputError(owner, *error);
  for (Finding finding : CalculateWithProgress(owner, document, random)) {
    const FindingMessage& message = *std::ranges::find(kFindingMessages, finding, &FindingMessage::finding);
    ShowMessage(owner, Text(message.text), Text(message.caption), message.icon);
  }
}

// Worked out afresh from the geometry, so no finding has to be stored with the results.
std::optional<Str> DesignTablesWarning(const Document& document) {
  if (document.kind != BearingKind::kFluid) return std::nullopt;
  const auto finding = DesignTablesFinding(document.fluid.geometry);
  if (!finding) return std::nullopt;
  return std::ranges::find(kFindingMessages, *finding, &FindingMessage::finding)->text;
}

}  // namespace kalvo::bearing
