#include "bearing/ui/summary.h"

#include "bearing/model/listing.h"
#include "bearing/ui/calculate_command.h"
#include "bearing/ui/look.h"
#include "resources/lisbrok/dialogs.h"
#include "resources/lisbrok/strings.h"

namespace kalvo::bearing {
namespace {

constexpr char kTitle[] = "Lisbrok Summary";

// In the page's units of 1/300 inch.
constexpr int kMargin = static_cast<int>(PaperUnits(10));
constexpr int kGap = 40;
constexpr int kRuleHeight = 4;
constexpr int kLineHeight = 62;
constexpr int kBoxLines = 19;

constexpr Font kBodyFont{.size = 8.0 * kPageDpi / 72, .face = FontFace::kSerif};
constexpr Font kTitleFont{.size = 10.0 * kPageDpi / 72, .face = FontFace::kSerif, .bold = true};

struct PageMetrics {
  explicit PageMetrics(const DisplaySize& paper)
      : printable(Rect{0, 0, paper.width_px, paper.height_px}.Inset(kMargin)), band(printable.bottom / 20) {
    // Short paper gets closer lines, so that both boxes stay between the bands.
    line = std::min(kLineHeight, (printable.Height() - 2 * band - 3 * kGap) / (2 * kBoxLines));
    inputs = Rect::At({printable.left, printable.top + band + kGap}, {printable.Width(), kBoxLines * line});
    results = Rect::At({printable.left, inputs.bottom + kGap}, {printable.Width(), kBoxLines * line});
  }

  // The top of a box's row; row 1 is the first under its heading.
  int RowTop(Rect box, int row) const { return box.top + (2 + row) * line; }

  Rect printable;
  int band;
  int line;
  Rect inputs;
  Rect results;
};

void Print(Canvas& canvas, Point anchor, std::string_view text, AlignX align = AlignX::kLeft) {
  canvas.SetTextAlign(align, AlignY::kTop);
  canvas.Text(anchor, text);
}

enum class Half { kLeft, kRight };

// Labels and values within one half of a box; a unit begins the other half.
void PrintRows(Canvas& canvas, const PageMetrics& page, Rect box, Half half, int row, const Listing& rows) {
  const int left = half == Half::kLeft ? box.left : box.Center().x;
  const int right = left + box.Width() / 2;
  for (const auto& [label, value, unit] : rows) {
    const int y = page.RowTop(box, row++);
    Print(canvas, {left + kGap, y}, label);
    Print(canvas, {right - kGap, y}, value, AlignX::kRight);
    Print(canvas, {right + kGap, y}, unit);
  }
}

void PrintSummaryHeader(Canvas& canvas, const PageMetrics& page) {
  const auto [left, top, right, bottom] = page.printable;
  canvas.SetBrush(kCyan);
  canvas.Rectangle({left, top, right, top + page.band});
  canvas.Rectangle({left, bottom - page.band, right, bottom});
  const Rect plate{right / 4, top + kGap / 2, right * 3 / 4, top + page.band - kGap / 2};
  canvas.SetBrush(kWhite);
  canvas.Rectangle(plate);
  canvas.SetFont(kTitleFont);
  canvas.SetTextAlign(AlignX::kCenter, AlignY::kMiddle);
  canvas.Text(plate.Center(), kTitle);

  canvas.SetBrush(kNoBrush);
  for (const Rect& box : {page.inputs, page.results}) {
    canvas.Rectangle(box);
    const int y = page.RowTop(box, 0);
    canvas.Fill({left + kGap, y, right - kGap, y + kRuleHeight}, kBlack);
  }
}

void PrintSummaryInputs(Canvas& canvas, const PageMetrics& page, const Document& document) {
  const Rect box = page.inputs;
  std::string kind;
  for (const std::string& line : KindName(document.kind)) kind += (kind.empty() ? "" : " ") + line;
  canvas.SetFont(kTitleFont);
  Print(canvas, {box.left + kGap, page.RowTop(box, -1)}, "Plain bearing type:");
  Print(canvas, {box.left + box.Width() / 4, page.RowTop(box, -1)}, kind);

  canvas.SetFont(kBodyFont);
  PrintRows(canvas, page, box, Half::kLeft, 1, ListGeometry(document));
  PrintRows(canvas, page, box, Half::kRight, 1, ListPrintedConditions(document));
  constexpr int kFirstOilRow = 11;
  const Listing oil = ListOil(document.oil);
  PrintRows(canvas, page, box, Half::kLeft, kFirstOilRow, {oil[0], oil[1], oil.back()});
  PrintRows(canvas, page, box, Half::kRight, kFirstOilRow, Listing(oil.begin() + 2, oil.end() - 1));
}

void PrintSummaryResults(Canvas& canvas, const PageMetrics& page, const Document& document) {
  const Rect box = page.results;
  canvas.SetFont(kTitleFont);
  Print(canvas, {box.Center().x, page.RowTop(box, -1)}, "Calculation Resume:", AlignX::kCenter);
  canvas.SetFont(kBodyFont);
  const Listing rows = document.has.results ? ListResults(document) : Listing{{Text(Str::kNotCalculated)}};
  PrintRows(canvas, page, box, Half::kLeft, 1, rows);
  if (const auto warning = DesignTablesWarning(document); warning && document.has.results) {
    Print(canvas, {box.left + kGap, page.RowTop(box, std::ssize(rows) + 2)}, Text(*warning));
  }
}

}  // namespace

void PrintSummary(Owner owner, Printer& printer, const Document& document) {
  if (!ChoosePrinter(owner, printer)) return;
  const auto draw = [&](PrintJob& job) {
    const PageMetrics page(job.PageSize());
    PrintSummaryHeader(job.GetCanvas(), page);
    PrintSummaryInputs(job.GetCanvas(), page, document);
    PrintSummaryResults(job.GetCanvas(), page, document);
  };
  RunPrintJob(owner, printer, kTitle, printer.GetOrientation(), draw, CancelDlg());
}

}  // namespace kalvo::bearing
