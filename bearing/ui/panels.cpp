#include "bearing/ui/panels.h"

#include "bearing/model/listing.h"
#include "bearing/ui/look.h"
#include "platform/graphics/decoration.h"
#include "resources/lisbrok/strings.h"

namespace kalvo::bearing {
namespace {

constexpr Color kNavy = Color::Rgb(0x000080);
constexpr Font kPanelFont{.size = 14};
constexpr Font kTitleFont{.size = 16, .bold = true};
constexpr int kBorder = 2;
constexpr int kGap = 2;
constexpr int kTextMargin = 15;
constexpr int kShadow = 6;
constexpr int kShadowStart = 10;
constexpr double kRowsPerPanel = 9.25;
constexpr double kShortRowsPerPanel = 11.5625;

struct PanelLayout {
  Rect kind;
  Rect geometry;
  Rect conditions;  // the oil takes its right half
  int band;         // the height of a title
};

PanelLayout ComputePanelLayout(Size client) {
  const int top = ToCoordinate((0.16 * client.height - kToolBarHeight - 20 - kGap) / 2) + kToolBarHeight;
  const int left = ToCoordinate(0.05 * client.width);
  const int right = left + ToCoordinate(0.9 * client.width);
  const int height = ToCoordinate(0.42 * client.height);
  const Rect kind = Rect::At({left, top}, {ToCoordinate(0.28 * client.width), height});
  return {kind,
          {kind.right + kGap, top, right, kind.bottom},
          {left, kind.bottom + kGap, right, kind.bottom + kGap + height},
          ToCoordinate(client.height / 22.2)};
}

void DrawCentred(Canvas& canvas, Point centre, std::string_view text, const Font& font, Color color) {
  canvas.SetFont(font);
  canvas.SetTextColor(color);
  canvas.SetTextAlign(AlignX::kCenter, AlignY::kMiddle);
  canvas.Text(centre, text);
}

enum class TitlePlace { kTop, kBottom };

// The border, the ground and the title band.
void DrawFrame(Canvas& canvas, Rect panel, Color ground, int band_height, Str title, TitlePlace place) {
  DrawPanel(canvas, panel, ground, kBlack, kBlack, kBorder);
  const Rect inside = panel.Inset(kBorder);
  const int top = place == TitlePlace::kTop ? inside.top : inside.bottom - band_height;
  const Rect band = Rect::At({inside.left, top}, {inside.Width(), band_height});
  canvas.Fill(band, kNavy);
  DrawCentred(canvas, band.Center(), Text(title), kTitleFont, kWhite);
}

void DrawKindPanel(Canvas& canvas, Rect panel, int band, BearingKind kind) {
  DrawFrame(canvas, panel, kCyan, band, Str::kKindTitle, TitlePlace::kBottom);
  const bool chosen = kind != BearingKind::kNone;
  canvas.Draw(chosen ? KindPicture(kind) : Picture("lisbrok/no_kind"),
              RelativeRect(panel, 0.1, 0.9, 0.22, 0.82));
  double share = 0.08;
  for (const std::string& line : chosen ? KindName(kind) : std::vector{Text(Str::kChooseKind)}) {
    DrawCentred(canvas, {panel.Center().x, panel.top + ToCoordinate(share * panel.Height())}, line,
                kPanelFont, kBlack);
    share += 0.06;
  }
}

// Striped rows, in the middle of what the title band leaves of the panel.
void DrawListPanel(Canvas& canvas, Rect panel, int band, Str title, TitlePlace place, const Listing& rows) {
  DrawFrame(canvas, panel, rows.empty() ? kLightGray : kWhite, band, title, place);
  if (rows.empty()) return DrawCentred(canvas, panel.Center(), Text(Str::kNoData), kTitleFont, kInkColor);

  const int count = static_cast<int>(rows.size());
  const int row_height = ToCoordinate(panel.Height() / (count > 7 ? kShortRowsPerPanel : kRowsPerPanel));
  const int top = panel.Center().y + (place == TitlePlace::kTop ? band : -band) / 2 - count * row_height / 2;
  canvas.SetFont(kPanelFont);
  canvas.SetTextColor(kBlack);
  for (int i = 0; i < count; ++i) {
    const Rect row =
        Rect::At({panel.left + kBorder, top + i * row_height}, {panel.Width() - 2 * kBorder, row_height});
    if (i % 2 == 0) canvas.Fill(row, kLightGray);
    canvas.SetTextAlign(AlignX::kLeft, AlignY::kMiddle);
    canvas.Text({panel.left + kTextMargin, row.Center().y}, rows[i].label);
    canvas.SetTextAlign(AlignX::kRight, AlignY::kMiddle);
    canvas.Text({panel.right - kTextMargin, row.Center().y}, rows[i].value);
  }
}

}  // namespace

void DrawPanels(Canvas& canvas, Size client, const Document& document) {
  const auto [kind, geometry, lower, band] = ComputePanelLayout(client);
  const Rect conditions{lower.left, lower.top, lower.Center().x - kGap / 2, lower.bottom};
  const Rect oil{conditions.right + kGap, lower.top, lower.right, lower.bottom};
  canvas.Clear(kLightGray);
  for (const Rect& panel : {kind, geometry, conditions, oil}) {
    canvas.Fill(
        {panel.left + kShadowStart, panel.top + kShadowStart, panel.right + kShadow, panel.bottom + kShadow},
        kDarkGray);
  }
  DrawKindPanel(canvas, kind, band, document.kind);
  DrawListPanel(canvas, geometry, band, Str::kGeometryTitle, TitlePlace::kTop, ListGeometry(document));
  DrawListPanel(canvas, conditions, band, Str::kConditionsTitle, TitlePlace::kBottom,
                ListConditions(document));
  DrawListPanel(canvas, oil, band, Str::kOilTitle, TitlePlace::kTop,
                document.HasKind() ? ListOil(document.oil) : Listing{});

  canvas.SetFont(kTitleFont);
  canvas.SetTextAlign(AlignX::kCenter, AlignY::kBottom);
  DrawShadowedText(canvas, {client.width / 2, client.height - 4}, "Kalvo Lisbrok", kNavy, kWhite, {1, 1});
}

}  // namespace kalvo::bearing
