// The tools of the beam editor.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "beam/model/records.h"
#include "resources/marvek/commands.h"

namespace kalvo::beam {

enum class EditMode {
  kNone,
  kSegment,
  kZoom,
  kAxialForce,
  kRadialForce,
  kBendingMoment,
  kTorsionMoment,
  kDistributedLoad,
  kMass,
  kInertia,
  kSupport,
  kSectionStress,
};

struct ModeTraits {
  int command = 0;
  std::string_view cursor{};       // a picture; empty for the arrow
  std::optional<ItemKind> item{};  // what the mode places, if it places point items
};

// In the order of EditMode.
inline constexpr std::array<ModeTraits, 12> kModeTraits{{
    {},
    {command::kSegment, "marvek/cursors/Cyl_Cursor"},
    {cmd::kZoom, "common/cursors/magnifier"},
    {command::kAxialForce, "marvek/cursors/Axial_Force", ItemKind::kAxialForce},
    {command::kRadialForce, "marvek/cursors/Force_Cursor", ItemKind::kRadialForce},
    {command::kBendingMoment, "marvek/cursors/Bend_Cursor", ItemKind::kBendingMoment},
    {command::kTorsionMoment, "marvek/cursors/Tors_Cursor", ItemKind::kTorsionMoment},
    {command::kDistributedLoad, "marvek/cursors/Dist_Force"},
    {command::kMass, "marvek/cursors/Mass_Cursor", ItemKind::kMass},
    {command::kInertia, "marvek/cursors/Inertia_Cursor", ItemKind::kInertia},
    {command::kSupport, "marvek/cursors/Fbase_Cursor"},
    {command::kSectionStress},
}};

constexpr const ModeTraits& TraitsOf(EditMode mode) { return kModeTraits[static_cast<std::size_t>(mode)]; }
constexpr int ModeCommand(EditMode mode) { return TraitsOf(mode).command; }

// kNone for a command that chooses no tool.
constexpr EditMode ModeOfCommand(int id) {
  for (std::size_t mode = 0; mode < kModeTraits.size(); ++mode) {
    if (kModeTraits[mode].command == id) return static_cast<EditMode>(mode);
  }
  return EditMode::kNone;
}

}  // namespace kalvo::beam
