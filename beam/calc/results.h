// What the beam calculations produce: read by the result windows, the report and the archive.
#pragma once

#include <array>
#include <cstddef>

namespace kalvo::beam {

// Every calculation divides the beam into this many equal intervals.
inline constexpr int kIntervals = 100;
inline constexpr int kMaxSupports = 50;

// Value i belongs to the abscissa i L / 100 from the left end.
using Diagram = std::array<double, kIntervals>;

enum class DiagramType {
  kAxialForce = 1,        // N
  kVerticalMoment,        // N mm
  kHorizontalMoment,      // N mm
  kVerticalDeflection,    // mm
  kHorizontalDeflection,  // mm
  kVerticalSlope,         // degrees
  kHorizontalSlope,       // degrees
  kVerticalShear,         // N
  kHorizontalShear,       // N
  kTorsionMoment,         // N mm
  kTwist,                 // radians
  kStress,                // MPa, the largest of the section
  kAxialDeformation,      // mm
};
inline constexpr int kDiagramCount = 13;

// The results of the static calculation. The arrays have the sizes of their archive blocks.
struct ResultDiagrams {
  int support_count = 0;                                    // 0..kMaxSupports; a clamped end is one support
  std::array<double, 100> support_positions{};              // mm from the left end, ascending
  std::array<double, kMaxSupports> vertical_reactions{};    // N
  std::array<double, kMaxSupports> horizontal_reactions{};  // N
  std::array<Diagram, kDiagramCount> diagrams{};

  Diagram& operator[](DiagramType type) { return diagrams[static_cast<std::size_t>(type) - 1]; }
  const Diagram& operator[](DiagramType type) const { return diagrams[static_cast<std::size_t>(type) - 1]; }
  bool operator==(const ResultDiagrams&) const = default;
};

// A mode block has room for this many modes of this many values; a calculation fills up to six
// modes, rows 0..100.
inline constexpr int kModeSlots = 7;
inline constexpr int kModeRows = 102;

// The natural frequencies and mode shapes of one kind of vibration.
struct VibrationModes {
  int count = 0;                         // 0..kModeSlots
  std::array<double, 10> frequencies{};  // rad/s; the archive keeps the first seven for torsion
  std::array<double, kModeSlots * kModeRows> shapes{};  // mode m at r L / 100 is element 102 m + r

  bool operator==(const VibrationModes&) const = default;
};

struct VibrationResults {
  VibrationModes vertical;
  VibrationModes horizontal;
  VibrationModes torsion;

  bool operator==(const VibrationResults&) const = default;
};

// Everything calculated for a beam; a value-initialised record is "nothing calculated".
struct BeamResults {
  ResultDiagrams statics;
  VibrationResults vibrations;

  bool operator==(const BeamResults&) const = default;
};

}  // namespace kalvo::beam
