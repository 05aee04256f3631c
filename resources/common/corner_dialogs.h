// The dialogs for the fillet radius and the chamfer's size.
#pragma once

#include "platform/controls/option_dialog_templates.h"
#include "platform/system/text.h"

namespace kalvo::fillet_dialog {

inline constexpr int kRadius = 130;
inline constexpr int kRadiusLabel = 131;

inline DialogTemplate Template(const char* unit) {
  using namespace layout;
  // The unit is put in while the dialog is built, so "мм" gives "Радиус скругления, [мм]". The
  // number lets the label be addressed later.
  const Field radius{Label{Format("Радиус скругления, [%s]", unit), kRadiusLabel}, Edit{kRadius}};
  return {"Скругление",
          Column{Row{Illustration{Picture("common/fillet")}, Column{radius, Stretch{}}}, StandardButtons()}};
}

}  // namespace kalvo::fillet_dialog

namespace kalvo::chamfer_dialog {

inline constexpr int kAngle = 140;
inline constexpr int kLength = 141;
inline constexpr int kLengthLabel = 142;
// Multiples of 180 include 0 and the negative ones: 0, 180, -180 and 360 all fall under this
// message.
inline constexpr char kStraightAngle[] = "Угол фаски не может быть кратным 180 градусам";

inline DialogTemplate Template(const char* unit) {
  using namespace layout;
  // Only the length depends on the drawing's unit, so its label is formatted and numbered, while
  // the angle's is fixed in degrees.
  const Column fields{Field{"Угол, [град]", Edit{kAngle}},
                      Field{Label{Format("Длина, [%s]", unit), kLengthLabel}, Edit{kLength}}, Stretch{}};
  return {"Фаска", Column{Row{Illustration{Picture("common/chamfer")}, fields}, StandardButtons()}};
}

}  // namespace kalvo::chamfer_dialog
