// What the menu bar adds to the toolkit's own.
#include <gmock/gmock.h>

#include <QApplication>
#include <QMenuBar>

#include "platform/ui/frame.h"
#include "tests/support/driver.h"

namespace kalvo {
namespace {

// Shows a frame off screen and checks in the Qt menu bar's geometry that a separator pushes the
// menu behind it to the right end.
TEST(MenuBar, ASeparatorPutsTheMenusAfterItAtTheRightEnd) {
  Driver driver;
  Frame frame("Рама");
  frame.SetMenu({{"&Файл", {{"&Выход", 1}}}, {"&Сетка", 2}, kSeparator, {"&Подсказка", {{"&Темы", 3}}}});
  driver.Do([&] { frame.Show(); });
  QMenuBar* bar = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->windowTitle() == "Рама") bar = window->findChild<QMenuBar*>();
  }
  ASSERT_NE(bar, nullptr);
  const QList<QAction*> items = bar->actions();
  const QRect grid = bar->actionGeometry(items[1]);
  const QRect help = bar->actionGeometry(items[3]);
  // A menu that merely followed the separator would leave a small gap, not half the bar's width.
  EXPECT_GT(help.left() - grid.right(), bar->width() / 2);
  EXPECT_GE(help.right(), bar->width() - 20);
}

}  // namespace
}  // namespace kalvo
