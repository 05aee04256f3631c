// The templates of the dialogs for units, scale, grid, cursor step and colour schemes.
#pragma once

#include <array>

#include "platform/ui/dialog_template.h"

namespace kalvo {

// Ok, Cancel and Help, as the closing row of a dialog.
layout::Item StandardButtons();

// Why a length field refuses a number.
inline constexpr char kLengthNotZero[] = "Длина должна быть отлична от нуля";
inline constexpr char kLengthNotPositive[] = "Значение должно быть больше нуля";
inline constexpr char kLengthTooLarge[] = "Слишком большое значение";

namespace units_dialog {
inline constexpr int kFirstUnit = 121;  // then in the order of kLengthUnits
DialogTemplate Template();
}  // namespace units_dialog

namespace scale_dialog {
inline constexpr int kScale = 101;
inline constexpr int kFirstPreset = 103;  // then in the order of kPresets

struct Preset {
  const char* text;
  double zoom;
};
inline constexpr std::array<Preset, 16> kPresets{{
    {"1 : 1", 1},
    {"1 : 2", 2},
    {"1 : 5", 5},
    {"1 : 10", 10},
    {"1 : 25", 25},
    {"1 : 50", 50},
    {"1 : 100", 100},
    {"1 : 1000", 1000},
    {"1 : 1", 1},
    {"2 : 1", 0.5},
    {"5 : 1", 0.2},
    {"10 : 1", 0.1},
    {"25 : 1", 0.04},
    {"50 : 1", 0.02},
    {"100 : 1", 0.01},
    {"1000 : 1", 0.001},
}};
DialogTemplate Template();
inline constexpr char kOutOfRange[] = "Масштаб должен лежать между %g и %g";
}  // namespace scale_dialog

namespace grid_dialog {
inline constexpr int kStep = 101;
inline constexpr int kFirstType = 102;  // none, lines, dashed lines, dots
inline constexpr int kTypeCount = 4;
inline constexpr int kStepLabel = 106;
DialogTemplate Template(const char* unit);
}  // namespace grid_dialog

namespace cursor_step_dialog {
inline constexpr int kStep = 1097;
inline constexpr int kStepLabel = 1098;
DialogTemplate Template(const char* unit);
}  // namespace cursor_step_dialog

namespace scheme_dialog {
inline constexpr int kSchemes = 101;
inline constexpr int kNewName = 102;
inline constexpr int kAdd = 103;
inline constexpr int kRemove = 104;
inline constexpr int kElements = 105;
inline constexpr int kSwatch = 106;
inline constexpr int kChangeColor = 107;
inline constexpr int kSample = 108;
inline constexpr char kCaption[] = "Палитра";
inline constexpr char kSchemesNotSaved[] = "Не удалось сохранить цветовые схемы";
inline constexpr char kNoName[] = "Введите имя новой схемы";
inline constexpr char kNameTaken[] = "Схема с таким именем уже есть";
DialogTemplate Template(int element_count);
}  // namespace scheme_dialog

}  // namespace kalvo
