// The status bar, a row of labels.
#include "platform/controls/status_bar.h"

#include <QBoxLayout>
#include <QLabel>

#include "platform/ui/native.h"

namespace kalvo {

// Lays out a row of equally wide plain-text labels in the parent's client area. SetText finds a
// label again by its place among the bar's children, so the order of creation gives each its part
// number.
StatusBar::StatusBar(Window& parent, int parts) {
  auto* bar = new QWidget(parent.Native().client);
  Native().Adopt(bar);
  bar->setAutoFillBackground(true);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(3, 1, 3, 2);
  row->setSpacing(3);
  for (int part = 0; part < parts; ++part) {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::StyledPanel);
    label->setIndent(4);
    // Keeps a long text from widening its pane.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    row->addWidget(label, 1);
  }
  Show();
}

void StatusBar::SetText(int part, std::string_view text) {
  Native().widget->findChildren<QLabel*>().at(part)->setText(ToQt(text));
}

}  // namespace kalvo
