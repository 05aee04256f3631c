// The scripts that build a truss of four square panels, and the table of pages.
#include "truss/demo/demo_pages.h"

namespace kalvo::truss {
namespace {

using enum Key;

// Holds the table of pages and the scripts that it plays. A script only queues steps on the Actor:
// commands, cursor moves, typed values and direct edits of the workspace. The drawing scripts
// share WalkAndEnter and count in grid steps, so they rely on the one metre step that FillGrid
// enters earlier. Their order matters too, since rods, supports and forces are entered at
// positions where DemoDrawNodes has put nodes.
constexpr int kPanels = 4;
constexpr int kPanelSteps = 5;  // of the grid, a metre each
// A panel of five one-metre steps is 5000 here, so positions are in millimetres. The upper left
// corner lies one panel above this one, and the lower middle two panels to the right.
constexpr Position kLowerLeft{10000, 10000};
constexpr Position kUpperLeft{10000, 15000};
constexpr Position kLowerMiddle{20000, 10000};

void FillUnits(Actor& actor) {
  actor.Send(kUnits);
  actor.Wait(kPeriodMs);
  // Radio button ids follow the unit values, so the sum names the button for metres.
  actor.Focus(kFirstUnitRadio + kMetres);
  actor.Check(kFirstUnitRadio + kMetres, true);
  actor.Wait(kPeriodMs);
  actor.Accept();
}

void FillScale(Actor& actor) {
  actor.Send(kScale);
  actor.Wait(kPeriodMs);
  actor.Type(kScaleEdit, "0.2");
  actor.Wait(kPeriodMs);
  actor.Accept();
}

void FillGrid(Actor& actor) {
  actor.Send(kGrid);
  actor.Wait(kPeriodMs);
  actor.Check(kShowGridCheck, false);
  actor.Wait(kPeriodMs);
  actor.Type(kGridStepEdit, "1.000");
  actor.Wait(kPeriodMs);
  actor.Accept();
}

void ReplaceAndAccept(Actor& actor, int edit, const char* text) {
  actor.Focus(edit);
  actor.Wait(kPeriodMs);
  actor.Type(edit, text);
  actor.Wait(kPeriodMs / 2);
  actor.Accept();
}

void FillSameSection(Actor& actor) {
  actor.Send(kSameSection);
  ReplaceAndAccept(actor, kAreaEdit, "100.0");
}

void FillSameModulus(Actor& actor) {
  actor.Send(kSameModulus);
  ReplaceAndAccept(actor, kModulusEdit, "200000.");
}

// The file's name goes too: the title must not claim that the demonstration's truss is that file.
void DiscardTruss(Actor& actor) {
  actor.Send(kNew);
  actor.Edit([](Workspace& workspace) { ResetViewOrigin(workspace.view); });
}

void DiscardRods(Actor& actor) {
  actor.Edit([](Workspace& workspace) { workspace.model.rods.clear(); });
}

void DiscardSupports(Actor& actor) {
  actor.Edit([](Workspace& workspace) { workspace.model.supports.clear(); });
}

void DiscardForces(Actor& actor) {
  actor.Edit([](Workspace& workspace) { workspace.model.forces.clear(); });
}

void DiscardResults(Actor& actor) {
  actor.Edit([](Workspace& workspace) { workspace.results = {}; });
}

// Crosses a panel along each of the directions, presses Enter and pauses.
void WalkAndEnter(Actor& actor, std::initializer_list<Key> directions, int pause_ms) {
  // An empty list moves nothing and presses Enter where the cursor already is.
  for (Key direction : directions) actor.Walk(direction, kPanelSteps);
  actor.Enter();
  actor.Wait(pause_ms);
}

void DemoDrawNodes(Actor& actor) {
  DiscardTruss(actor);
  actor.Send(kNodeMode);
  actor.MoveTo(kLowerLeft);
  actor.Enter();
  // This arrow only snaps the cursor, which already stands on a grid point. Without it the first
  // walk would lose a step and end at 14000 instead of 15000.
  actor.Arrow(kRight);
  // With the node at the lower left this makes ten: four more along the bottom, one up at the
  // right end, and four back along the top.
  for (Key direction : {kRight, kRight, kRight, kRight, kUp, kLeft, kLeft, kLeft, kLeft}) {
    WalkAndEnter(actor, {direction}, kPeriodMs / 4);
  }
}

// The first Enter picks the rod's near end under the cursor, the second its far end one panel
// away. The cursor stays there, ready to start the next rod.
void DrawRod(Actor& actor, Key direction, int pause_ms) {
  actor.Enter();
  WalkAndEnter(actor, {direction}, pause_ms);
}

void DemoDrawRods(Actor& actor) {
  constexpr int kPause = kPeriodMs / 4;
  DiscardRods(actor);
  DiscardSupports(actor);
  DiscardResults(actor);
  actor.Send(kRodMode);
  actor.Wait(kPeriodMs);
  actor.MoveTo(kUpperLeft);
  actor.Arrow(kRight);

  // The outline runs down the left side, along the bottom, up the right side and back along the
  // top. Its ten rods end where they began, at the upper left corner, from which the diagonals
  // start.
  DrawRod(actor, kDown, kPeriodMs);
  for (int i = 0; i < kPanels; ++i) DrawRod(actor, kRight, kPeriodMs / 6);
  DrawRod(actor, kUp, kPeriodMs);
  for (int i = 0; i < kPanels; ++i) DrawRod(actor, kLeft, kPause);

  // The diagonals zigzag from the upper left corner, with a vertical between each two.
  WalkAndEnter(actor, {}, kPeriodMs);
  WalkAndEnter(actor, {kRight, kDown}, kPause);
  // Each pass draws the vertical at the panel's left edge, returns to the vertical's start and
  // draws the diagonal from there. For panel 1 the cursor starts at the bottom: up for the
  // vertical, down to pick the first end again, then right and up to the top of the next vertical.
  // Panel 2 mirrors this, and panel 3 repeats panel 1 and ends at the upper right corner. Every
  // rod takes two Enters, so an extra or missing one would shift all later pairs.
  for (int panel = 1; panel < kPanels; ++panel) {
    const bool rising = panel % 2 == 1;
    WalkAndEnter(actor, {}, panel == 1 ? kPeriodMs : kPause);
    WalkAndEnter(actor, {rising ? kUp : kDown}, kPause);
    WalkAndEnter(actor, {rising ? kDown : kUp}, kPause);
    WalkAndEnter(actor, {kRight, rising ? kUp : kDown}, kPause);
  }
}

void DemoPlaceSupports(Actor& actor) {
  DiscardSupports(actor);
  DiscardForces(actor);
  actor.Send(kFixedXYMode);
  actor.Wait(kPeriodMs);
  actor.MoveTo(kLowerLeft);
  actor.Arrow(kRight);
  WalkAndEnter(actor, {}, kPeriodMs / 4);
  // Four panels to the right is the other end of the bottom, so both lower corners are fixed in X
  // and Y.
  WalkAndEnter(actor, {kRight, kRight, kRight, kRight}, kPeriodMs / 4);
}

void PlaceForce(Actor& actor, std::initializer_list<Key> directions) {
  WalkAndEnter(actor, directions, kPeriodMs);
  actor.Type(kForceXEdit, "0.000");
  ReplaceAndAccept(actor, kForceYEdit, "-30.000");
  actor.Wait(kPeriodMs / 4);
}

void DemoPlaceForces(Actor& actor) {
  DiscardForces(actor);
  // The scripts type X and Y components, so the force dialog must be set to projections before it
  // opens.
  actor.Edit([](Workspace& workspace) { workspace.force_input_kind = ForceInputKind::kProjections; });
  actor.Send(kForceMode);
  actor.Wait(kPeriodMs);
  actor.MoveTo(kLowerMiddle);
  actor.Arrow(kUp);
  actor.Wait(kPeriodMs / 2);
  // From the lower middle at 20000 the walks lead to the top at 15000 and then at 25000, so the
  // three forces stand symmetrically.
  PlaceForce(actor, {});
  PlaceForce(actor, {kUp, kLeft});
  PlaceForce(actor, {kRight, kRight});
}

void Calculate(Actor& actor) {
  // Suppression is queued before the calculation, so that no result appears by itself and
  // ShowResults can bring them up one at a time.
  actor.SuppressDisplayMode();
  actor.Send(kCalculate);
}

void ShowResults(Actor& actor) {
  for (const auto& [show, hide] : {std::pair{kShowColorRange, kHideColorRange},
                                   {kShowStresses, kHideStresses},
                                   {kShowDisplacements, kHideDisplacements}}) {
    actor.Send(show);
    actor.Wait(2 * kPeriodMs);
    // Each display is hidden before the next is shown, so they never overlap; each stays for two
    // seconds.
    actor.Send(hide);
  }
}

constexpr PanelPlace Centred(double width, double height) {
  // A width of 0.5 and a height of 0.6 give 0.25 to 0.75 across and 0.2 to 0.8 down.
  return {(1 - width) / 2, (1 + width) / 2, (1 - height) / 2, (1 + height) / 2};
}

constexpr PanelPlace BandFrom(double left) { return {left, 0.9, 0.4, 0.6}; }

// Entries with only a script leave the painter null, which hides the panel while they play. Where
// both are given, the script clears the old parts while the panel announces the new ones.
constexpr DemoPage kPages[] = {
    {WELCOME_WINDOW_PAINT1, Centred(0.5, 0.5)},
    {PRESENTS_WINDOW_PAINT, Centred(0.5, 0.6)},
    {CALC_PARAMS_PAINT, Centred(0.6, 0.7)},
    {LETUSSEE_PAINT, Centred(0.6, 0.35)},
    {STRAIGHT_PAINT, Centred(0.8, 0.5)},
    {FIRSTOFALL_PAINT, Centred(0.6, 0.4)},
    {.script = FillUnits},
    {.script = FillScale},
    {.script = FillGrid},
    {LETSSETNODEMODE_PAINT, BandFrom(0.5), DiscardTruss},
    {.script = DemoDrawNodes},
    {LETSSETPIVOTMODE_PAINT, BandFrom(0.4), DiscardRods},
    {.script = DemoDrawRods},
    {LETSSETFIXTUREMODE_PAINT, BandFrom(0.3), DiscardSupports},
    {.script = DemoPlaceSupports},
    {LETSSETFORCEMODE_PAINT, BandFrom(0.5)},
    {.script = DemoPlaceForces},
    {.script = FillSameSection},
    {.script = FillSameModulus},
    {PERFCALC_PAINT, Centred(0.45, 0.35), DiscardResults},
    {.script = Calculate},
    {ABOUTRES_PAINT, Centred(0.6, 0.6)},
    {.script = ShowResults},
};

}  // namespace

std::span<const DemoPage> DemoPages() { return kPages; }

}  // namespace kalvo::truss
