// The dialog in which a point is typed.
#pragma once

#include "platform/system/text.h"
#include "platform/ui/dialog_template.h"
#include "resources/common/editor_strings.h"

namespace kalvo::coordinates_dialog {

inline constexpr int kX = 1010;
inline constexpr int kY = 1011;
inline constexpr int kAdd = 1012;
// The label is numbered like an input, so its text can be addressed in the built dialog.
inline constexpr int kTitle = 1013;

// The heading is a format kept in kEditorStrings: a unit of "мм" turns "Координаты, [%s]" into
// "Координаты, [мм]". That string must keep its single %s.
inline DialogTemplate Template(const char* unit) {
  using namespace layout;
  // Format takes a C string, and this copy keeps it alive through the call.
  const std::string title(LoadString(kEditorStrings, editor_string::kCoordinates));
  return {"Точка", Column{Label{Format(title.c_str(), unit), kTitle},
                          Row{Field{"&X", Edit{kX}}, Field{"&Y", Edit{kY}}, Stretch{}},
                          Buttons{Button{kOk, "&Ok"}, Button{kAdd, "&Добавить >>"},
                                  Button{kCancel, "&Отмена"}, Button{kHelp, "&Справка"}}}};
}

}  // namespace kalvo::coordinates_dialog
