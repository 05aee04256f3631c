// Turns a dialog template into the toolkit's widgets and layouts. Only dialog.cpp includes this.
#pragma once

#include <QDialog>
#include <map>

#include "platform/ui/dialog_template.h"
#include "platform/ui/native.h"

namespace kalvo {

struct DialogControl {
  QWidget* widget = nullptr;
  QWidgetList companions;  // The label and unit of its field.
  std::unique_ptr<Window> area;
  bool formatted = false;
};

using DialogControls = std::multimap<int, DialogControl>;

DialogControls BuildDialog(QDialog& dialog, const layout::Item& content);

// The marks of layout::Formatted as rich text.
QString FormattedToHtml(std::string_view text);

}  // namespace kalvo
