// What the menu bar and the file boxes add to the toolkit's own.
#include <gmock/gmock.h>

#include <QApplication>
#include <QFileDialog>
#include <QMenuBar>

#include "platform/ui/boxes.h"
#include "platform/ui/frame.h"
#include "tests/support/driver.h"

namespace kalvo {
namespace {

using testing::ElementsAre;

// Shows a frame off screen and reads the Qt widgets behind it: the geometry of the menu bar's
// items, and the name filters of an open file box. The frame is shown and the box opened inside
// Driver::Do, which processes events before it returns, so both can be inspected straight after.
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
  // The separator takes index 2, so the menu behind it is item 3.
  const QRect grid = bar->actionGeometry(items[1]);
  const QRect help = bar->actionGeometry(items[3]);
  EXPECT_GT(help.left() - grid.right(), bar->width() / 2);
  EXPECT_GE(help.right(), bar->width() - 20);
}

TEST(FileBox, OffersAllFilesOnlyWhenAsked) {
  Driver driver;
  Frame frame("Рама");
  driver.Do([&] { frame.Show(); });
  for (const bool all_files : {false, true}) {
    driver.Do([&] { AskFileToOpen(frame, {"Archive (*.kxm)", "kxm", all_files}); });
    auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    if (all_files) {
      EXPECT_THAT(box->nameFilters(), ElementsAre("Archive (*.kxm)", "All Files (*.*)"));
    } else {
      EXPECT_THAT(box->nameFilters(), ElementsAre("Archive (*.kxm)"));
    }
    // Ends the waiting AskFileToOpen call, so that the next round's box is the active modal one.
    driver.CloseModals();
  }
}

}  // namespace
}  // namespace kalvo
