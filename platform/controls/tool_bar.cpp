// Picture buttons and the palette that floats them.
#include "platform/controls/tool_bar.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QToolButton>
#include <ranges>

#include "platform/system/text.h"
#include "platform/ui/native.h"

namespace kalvo {
namespace {

// Builds rows of checkable picture buttons from a table and passes a button's command number to
// on_command when it is clicked. The calls that enable, check or replace look through the list of
// buttons for a matching number, so several buttons may share a command and are then changed
// together. The framed bar and the floating palette share one constructor that makes the widget
// without a parent; each then attaches it in its own way and shows it last.
constexpr Size kIconSize = {24, 24};
constexpr int kGap = 10;

class PictureButton : public QToolButton {
 public:
  explicit PictureButton(const ToolButton& button) {
    setAutoRaise(true);
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(ToQt(kIconSize));
    Become(button);
  }

  void Become(const ToolButton& button) {
    // The number is kept in this property alone, so a replaced button changes identity: once 5 has
    // become 8, calls for 5 pass it by and a click sends 8.
    setProperty(kIdProperty, button.command);
    setIcon(MakeIcon(button.picture, kIconSize));
    setToolTip(ToQt(PlainLabel(button.text)));
    setAccessibleName(toolTip());
  }

  int Command() const { return property(kIdProperty).toInt(); }

 private:
  // A click leaves the check to the program.
  void nextCheckState() override {}
};

}  // namespace

struct ToolBar::Buttons {
  auto With(int command) const {
    return all | std::views::filter(
                     [command](const PictureButton* button) { return button->Command() == command; });
  }

  std::vector<PictureButton*> all;
};

ToolBar::ToolBar(const ToolRows& rows) : buttons_(std::make_unique<Buttons>()) {
  auto* bar = new QWidget;
  Native().Adopt(bar);
  bar->setAutoFillBackground(true);
  auto* column = new QVBoxLayout(bar);
  column->setContentsMargins(3, 1, 3, 1);
  column->setSpacing(0);
  column->setSizeConstraint(QLayout::SetNoConstraint);
  for (const std::vector<ToolButton>& row : rows) {
    auto* line = new QHBoxLayout;
    column->addLayout(line);
    for (const ToolButton& entry : row) {
      if (entry.command == 0) {
        line->addSpacing(kGap);
        continue;
      }
      auto* button = new PictureButton(entry);
      line->addWidget(button);
      buttons_->all.push_back(button);
      QObject::connect(button, &QToolButton::clicked, &Native().receiver,
                       [this, button] { Notify(on_command, button->Command()); });
    }
    line->addStretch();
  }
}

ToolBar::ToolBar(Window& parent, const ToolRows& rows) : ToolBar(rows) {
  // Qt hides a widget that gets a new parent, so Show has to come after this.
  Native().widget->setParent(parent.Native().client);
  Show();
}

// Defined here because the unique_ptr can delete Buttons only where that type is complete.
ToolBar::~ToolBar() = default;

int ToolBar::Height() const { return Native().widget->sizeHint().height(); }

void ToolBar::EnableButton(int command, bool enabled) {
  for (PictureButton* button : buttons_->With(command)) button->setEnabled(enabled);
}

void ToolBar::CheckButton(int command, bool checked) {
  for (PictureButton* button : buttons_->With(command)) button->setChecked(checked);
}

void ToolBar::ReplaceButton(int command, const ToolButton& replacement) {
  for (PictureButton* button : buttons_->With(command)) button->Become(replacement);
}

ToolPalette::ToolPalette(Owner owner, std::string_view title, const ToolRows& rows, Point position)
    : ToolBar(rows) {
  QWidget* palette = Native().widget;
  palette->setParent(TopLevel(owner), Qt::Tool | Qt::WindowDoesNotAcceptFocus);
  palette->setAttribute(Qt::WA_ShowWithoutActivating);
  palette->setAttribute(Qt::WA_AlwaysShowToolTips);
  SetTitle(title);
  const int title_width = palette->fontMetrics().horizontalAdvance(ToQt(title)) + 70;
  // A title 80 pixels wide asks for 150, so a palette whose buttons need only 100 is widened to
  // 150. The 0 leaves the height to the buttons.
  palette->setFixedSize(palette->sizeHint().expandedTo({title_width, 0}));
  palette->move(ToQt(position));
  auto* hook = new EventHook(palette, [this](QEvent* event) {
    const bool right_click = event->type() == QEvent::MouseButtonPress &&
                             static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    if (!right_click && event->type() != QEvent::Close) return false;
    // Refusing the close event keeps Qt from closing the window itself: the palette is only
    // hidden, and on_close can still ask for its position.
    event->setAccepted(right_click);
    Hide();
    Notify(on_close);
    return true;
  });
  hook->setParent(&Native().receiver);
  Show();
}

Point ToolPalette::Position() const { return FromQt(Native().widget->pos()); }

}  // namespace kalvo
