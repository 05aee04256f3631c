/*
 * Edits the oil of a document and the zone it is fed into. The oil is held in a draft that reaches
 * the document in Accept, while the zone is written at a click through ChangeInput and relies on
 * RunUndoingOnCancel to be put back. The graph dialog works on the caller's curve, whose points
 * are copied into the draft after its OK.
 */
#include "bearing/ui/oil_dialog.h"

#include "bearing/ui/help.h"
#include "bearing/ui/oil_graph_dialog.h"
#include "bearing/ui/record_form.h"

namespace kalvo::bearing {
namespace {

// The fields of the two points follow the heat capacity and the density.
constexpr int kFirstPointField = 2;

class OilDialog {
 public:
  OilDialog(Owner owner, Document& document, OilCurve& curve)
      : document_(document), curve_(curve), draft_(document.oil), dialog_(owner, LiquidOilDlg()) {
    std::vector<std::string> brands;
    // Brands go in by number, because the list position and draft_.brand are exchanged directly,
    // here and in Accept.
    for (int position = 0; position < kOilBrandCount; ++position) brands.push_back(BrandName(position));
    dialog_.SetItems(kBrandCombo, brands);
    dialog_.Select(kBrandCombo, draft_.brand);
    ShowFields(dialog_, draft_, AllOilFields());
    SetMode(draft_.mode);
    dialog_.Enable(kZoneGroup, HasZone());
    if (HasZone()) {
      const bool non_working = document.fluid.conditions.supply_zone == SupplyZone::kNonWorking;
      dialog_.SetChecked(non_working ? kNonWorkingZoneRadio : kWorkingZoneRadio);
    }
    // The heat capacity, which both modes take, and not the radio button of the mode that comes first.
    dialog_.Focus(kFirstEdit);

    dialog_.OnCommand(kTwoPointsRadio, [this] { SetMode(OilMode::kTwoPoints); });
    dialog_.OnCommand(kBrandRadio, [this] { SetMode(OilMode::kBrand); });
    dialog_.OnCommand(kWorkingZoneRadio, [this] { StoreZone(); });
    dialog_.OnCommand(kNonWorkingZoneRadio, [this] { StoreZone(); });
    dialog_.OnCommand(kGraphButton, [this] { DrawPoints(); });
    dialog_.OnCommand(kOk, [this] { Accept(); });
    ConnectHelp(dialog_, HelpTopic::kOil);
  }

  void Run() { RunUndoingOnCancel(dialog_, document_); }

 private:
  // Guards the use of the fluid conditions, which do not belong to the other kinds.
  bool HasZone() const { return document_.kind == BearingKind::kFluid; }

  // The constructor calls this too, so the enabled controls match the draft from the start.
  void SetMode(OilMode mode) {
    draft_.mode = mode;
    const bool by_brand = mode == OilMode::kBrand;
    dialog_.SetChecked(by_brand ? kBrandRadio : kTwoPointsRadio);
    dialog_.Enable(kBrandCombo, by_brand);
    dialog_.Enable(kPointsGroup, !by_brand);
  }

  void StoreZone() {
    const SupplyZone shown =
        dialog_.IsChecked(kWorkingZoneRadio) ? SupplyZone::kWorking : SupplyZone::kNonWorking;
    ChangeInput(document_, document_.fluid.conditions.supply_zone, shown);
  }

  void DrawPoints() {
    // The draft is taken rather than the stored oil, so points accepted from the graph earlier in
    // this dialog are the ones shown again.
    if (document_.has.oil) curve_ = OilCurve(draft_);
    if (!ShowOilGraphDialog(dialog_, curve_)) return;
    curve_.StoreInto(draft_);
    // Starting at the point fields leaves a heat capacity or density that was typed but not yet
    // accepted in place.
    ShowFields(dialog_, draft_, AllOilFields(), kFirstPointField);
  }

  void Accept() {
    draft_.brand = dialog_.Selection(kBrandCombo);
    // A refused field ends here, with the document's oil untouched and the dialog still open.
    if (!AcceptFields(dialog_, draft_)) return;
    document_.oil = draft_;
    // Stores the zone shown even if neither radio button was clicked.
    if (HasZone()) StoreZone();
    SetInputState(document_, InputEvent::kOil);
    dialog_.End(kOk);
  }

  Document& document_;
  OilCurve& curve_;
  OilData draft_;
  Dialog dialog_;
};

}  // namespace

void EditOil(Owner owner, Document& document, OilCurve& curve) {
  if (document.HasKind()) OilDialog(owner, document, curve).Run();
}

}  // namespace kalvo::bearing
