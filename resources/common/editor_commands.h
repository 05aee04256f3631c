// The commands that the drawing editor knows in every program that hosts it.
#pragma once

namespace kalvo::cmd {

// The drawing as a file; the host carries these out.
inline constexpr int kNew = 10;
// Menu texts are looked up by number alone, so a number may stand for one command only, and the
// host's own commands must keep clear of these. 0 is taken as well: it fills the crosshair's place
// in the menu that the button captions come from.
inline constexpr int kLoad = 11;
inline constexpr int kSave = 12;

// View and settings.
inline constexpr int kToggleToolbar = 616;
inline constexpr int kToggleRulers = 617;
inline constexpr int kToggleStatusBar = 618;
// The results window repeats this number and those of kUnits, kScale and kZoom in results_command;
// a change here does not reach it.
inline constexpr int kColorSchemes = 14;
inline constexpr int kUnits = 15;
inline constexpr int kGrid = 16;
inline constexpr int kCursorStep = 17;
inline constexpr int kScale = 18;
inline constexpr int kZoom = 19;

// Floating palettes.
inline constexpr int kEditPalette = 20;
// A palette's number serves twice: as the command of the button that opens it and as
// PaletteTemplate::command, by which the palette itself is known.
inline constexpr int kAuxPalette = 21;
inline constexpr int kDrawPalette = 22;
inline constexpr int kContourPalette = 23;
// The openers of the five shape palettes sit in the construction palette, not on the toolbar, so
// these are reached through kDrawPalette.
inline constexpr int kPointPalette = 507;
inline constexpr int kSegmentPalette = 508;
inline constexpr int kCirclePalette = 509;
inline constexpr int kRectanglePalette = 510;
inline constexpr int kArcPalette = 511;

// Editing.
inline constexpr int kCopy = 44;
inline constexpr int kSelect = 45;
inline constexpr int kDelete = 46;
inline constexpr int kMove = 47;
inline constexpr int kSymmetry = 48;
inline constexpr int kEdit = 49;

// Auxiliary lines and circles.
inline constexpr int kAuxVertical = 70;
inline constexpr int kAuxHorizontal = 71;
inline constexpr int kAuxLine = 72;
inline constexpr int kAuxCross = 73;
inline constexpr int kAuxPerpendicular = 74;
// An auxiliary circle and a circle of the drawing are separate commands, though built in the same
// five ways and under the same menu texts: 75 here answers to kCircle, 276. The number alone thus
// says which kind is to be made.
inline constexpr int kAuxCircle = 75;
inline constexpr int kAuxThreePointCircle = 76;
inline constexpr int kAuxDiameterCircle = 77;
inline constexpr int kAuxCircleToLine = 78;
inline constexpr int kAuxCirclePerpendicular = 79;
inline constexpr int kAuxTangentLine = 80;
// Deletes at once instead of choosing a tool, yet lies inside the run from 70 to 86. A test for
// auxiliary tools by range would have to leave out 81.
inline constexpr int kDeleteAllAux = 81;
inline constexpr int kAuxCircleToCircle = 82;
inline constexpr int kAuxParallel = 83;
inline constexpr int kAuxLineThroughNodes = 84;
inline constexpr int kAuxVerticalThroughNode = 85;
inline constexpr int kAuxHorizontalThroughNode = 86;

// The drawing proper.
inline constexpr int kPoint = 272;
// Related tools do not form a range in this group: points are 272 and 61 to 63, rectangles 275, 54
// and 65. Compare with the names, never with bounds or differences.
inline constexpr int kPointByCoordinates = 61;
inline constexpr int kPointOnLine = 62;
inline constexpr int kPointOnCircle = 63;
inline constexpr int kSegmentFreeEnds = 273;
inline constexpr int kSegmentNodeSnap = 64;
inline constexpr int kRectangle = 275;
inline constexpr int kHalfDiagonalRectangle = 54;
inline constexpr int kRectangleNodeSnap = 65;
inline constexpr int kCircle = 276;
inline constexpr int kThreePointCircle = 277;
inline constexpr int kDiameterCircle = 43;
inline constexpr int kCircleToLine = 55;
inline constexpr int kCircleToCircle = 56;
inline constexpr int kArc = 278;
inline constexpr int kArcByEnds = 150;
inline constexpr int kArcNodeSnap = 151;
inline constexpr int kFillet = 57;
inline constexpr int kFilletRadius = 58;
inline constexpr int kChamfer = 59;
inline constexpr int kChamferSize = 60;
// Its neighbour 54 is a rectangle tool, so the same care is needed here.
inline constexpr int kDeleteAllMain = 53;

// Contours and the surface.
inline constexpr int kOuterContour = 90;
inline constexpr int kInnerContour = 91;
inline constexpr int kShowSurface = 92;
inline constexpr int kHideSurface = 93;

// Tools whose handlers come from a host that has loads.
inline constexpr int kPointFixing = 29;
// The shared menus, palettes and accelerators contain none of the load commands; a host with loads
// has to offer them itself.
inline constexpr int kBoundaryFixing = 30;
inline constexpr int kDistributedLoad = 33;
inline constexpr int kBoundaryTemperature = 34;
inline constexpr int kNormalForce = 94;
inline constexpr int kTangentialForce = 95;

}  // namespace kalvo::cmd
