#include "bearing/ui/result_dialogs.h"

#include "bearing/ui/calculate_command.h"
#include "bearing/ui/help.h"
#include "platform/graphics/decoration.h"
#include "platform/graphics/histogram.h"
#include "platform/system/text.h"
#include "resources/lisbrok/dialogs.h"
#include "resources/lisbrok/strings.h"

namespace kalvo::bearing {
namespace {

constexpr size_t kSamplesPerLine = 5;
constexpr int kHistogramBins = 20;
constexpr Color kHistogramEdge = Color::Rgb(0x800080);

// What the result dialog of one kind of bearing shows.
struct ResultsPage {
  DialogTemplate form;
  std::vector<const char*> pictures;
  std::vector<std::pair<ResultId, double>> values;
  std::optional<Str> samples_title;
};

ResultsPage PageOf(const FluidResults& results) {
  return {LResultsDlg(),
          {"lisbrok/fluid_film", "lisbrok/fluid_pressure"},
          {{kFluidFilmValue, results.min_film},
           {kCriticalFilmValue, results.critical_film},
           {kClearanceValue, results.recommended_clearance},
           {kMaxTemperatureValue, results.max_temperature},
           {kMeanTemperatureValue, results.mean_temperature},
           {kFrictionPowerValue, results.friction_power},
           {kOilFlowValue, results.oil_flow}},
          Str::kClearanceSpread};
}

ResultsPage PageOf(const SemiFluidResults& results) {
  return {SResultsDlg(),
          {"lisbrok/semi_fluid"},
          {{kFrictionValue, results.friction},
           {kRelativeClearanceValue, results.relative_clearance},
           {kLinerDiameterValue, results.liner_diameter},
           {kMeanTemperatureValue, results.mean_temperature},
           {kMeanPressureValue, results.mean_pressure}}};
}

ResultsPage PageOf(const ThrustResults& results) {
  return {TResultsDlg(),
          {"lisbrok/thrust_pad"},
          {{kSlopeValue, results.slope_angle},
           {kMeanTemperatureValue, results.mean_temperature},
           {kThrustFilmValue, results.min_film},
           {kCriticalFilmValue, results.critical_film},
           {kOilFlowValue, results.oil_flow},
           {kHorizontalAngleValue, results.horizontal_angle},
           {kInclinedAngleValue, results.inclined_angle}},
          Str::kAxialRunout};
}

void ShowShadowedPicture(Window& area, const Picture& picture) {
  area.on_paint = [picture](Canvas& canvas) {
    canvas.Fill(Rect::At({kPictureShadow, kPictureShadow}, picture.NaturalSize()), kDarkGray);
    canvas.Draw(picture, Rect::At({}, picture.NaturalSize()));
  };
}

std::string FormatSample(double value) { return Format("%10.3f", value); }

void RunArrayDialog(Owner owner, const SampleArray& samples, Str title) {
  Dialog dialog(owner, ArrayDlg());
  dialog.SetTitle(Text(title));
  std::vector<std::string> lines((samples.size() + kSamplesPerLine - 1) / kSamplesPerLine);
  for (size_t i = 0; i < samples.size(); ++i) lines[i / kSamplesPerLine] += FormatSample(samples[i]);
  dialog.SetItems(kSampleList, lines);
  dialog.SetText(kSampleMean, FormatSample(Mean(samples)));
  dialog.SetText(kSampleVariance, FormatSample(Variance(samples)));
  dialog.SetText(kSampleDeviation, FormatSample(StandardDeviation(samples)));
  ConnectHelp(dialog, HelpTopic::kSamples);
  dialog.Run();
}

void RunClearVariationDialog(Owner owner, const SampleArray& samples, Str title) {
  const Histogram histogram = MakeHistogram(samples, kHistogramBins);
  Dialog dialog(owner, ClearVariationDlg());
  Window& area = dialog.Area(kDrawingArea);
  area.on_paint = [&](Canvas& canvas) {
    DrawPanel(canvas, area.ClientRect(), kLightGray, kWhite, kHistogramEdge, 4);
    DrawHistogram(canvas, CenteredRect(area.ClientRect(), 0.9, 0.9), histogram, Text(title),
                  Text(Str::kMicrometres));
  };
  ConnectHelp(dialog, HelpTopic::kHistogram);
  dialog.Run();
}

void RunResultsDialog(Owner owner, const ResultsPage& page, const SampleArray& samples,
                      std::optional<Str> warning) {
  Dialog dialog(owner, page.form);
  // Filled before the dialog takes its size, so that it is no wider for the warning that it does not show.
  if (dialog.Has(kOutsideTablesNote)) {
    if (warning) dialog.SetText(kOutsideTablesNote, Text(*warning));
    dialog.ShowItem(kOutsideTablesNote, warning.has_value());
  }
  int area = kDrawingArea;
  for (const char* picture : page.pictures) ShowShadowedPicture(dialog.Area(area++), Picture(picture));
  for (const auto& [id, value] : page.values) dialog.SetText(id, Format("%.6g", value));
  if (page.samples_title) {
    dialog.OnCommand(kArrayButton, [&] { RunArrayDialog(dialog, samples, *page.samples_title); });
    dialog.OnCommand(kHistogramButton,
                     [&] { RunClearVariationDialog(dialog, samples, *page.samples_title); });
  }
  ConnectHelp(dialog, HelpTopic::kResults);
  dialog.Focus(kOk);
  dialog.Run();
}

}  // namespace

void ShowResults(Owner owner, const Document& document) {
  if (!document.has.results) return;
  VisitBearing(document, [&](const auto& bearing) {
    RunResultsDialog(owner, PageOf(bearing.results), document.samples, DesignTablesWarning(document));
  });
}

}  // namespace kalvo::bearing
