// The beam program's commands, beside those that it shares with the drawing editor.
#pragma once

#include "resources/common/editor_commands.h"

namespace kalvo::beam::command {

// Both windows.
inline constexpr int kHelpContents = 27;
inline constexpr int kAbout = 67;

// The main window.
inline constexpr int kExit = 8;
inline constexpr int kPrint = 13;
inline constexpr int kPrinterSetup = 601;
inline constexpr int kCalculate = 24;
inline constexpr int kMaterial = 42;
inline constexpr int kSegment = 201;
inline constexpr int kSupport = 202;
inline constexpr int kClampLeft = 203;
inline constexpr int kClampRight = 204;
inline constexpr int kAxialForce = 205;
inline constexpr int kRadialForce = 206;
inline constexpr int kDistributedLoad = 207;
inline constexpr int kBendingMoment = 208;
inline constexpr int kTorsionMoment = 209;
inline constexpr int kMass = 210;
inline constexpr int kInertia = 211;
inline constexpr int kResults = 221;
inline constexpr int kSectionStress = 222;

// The section editor.
inline constexpr int kAcceptSection = 8;
inline constexpr int kCancelSection = 9;
inline constexpr int kCrosshair = 26;

}  // namespace kalvo::beam::command
