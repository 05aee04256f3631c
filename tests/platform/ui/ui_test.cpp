// Frames, dialogs, boxes, help and printing, worked as a user works them.
#include <gmock/gmock.h>

#include "platform/controls/ruler.h"
#include "platform/system/files.h"
#include "platform/system/settings.h"
#include "platform/ui/application.h"
#include "platform/ui/boxes.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/help.h"
#include "platform/ui/printing.h"
#include "tests/support/driver.h"

namespace kalvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Gives each test a visible frame with one menu, whose command 10 can also be reached by Ctrl+G. A
// test puts the code it wants to try into frame.on_command and starts it through the driver. That
// code may stop at a dialog or box; the driver then has control, answers it, and the code runs on.
// Locals that a handler captures by reference must therefore live until its last window is closed.
// The driver is declared before the frame, so it is built first and destroyed last.
class Ui : public testing::Test {
 protected:
  Ui() {
    frame.SetMenu({{"&Файл", {{"&Сетка...\tCtrl+G", 10}, kSeparator, {"&Выход", 11}}}});
    frame.SetAccelerators({{'G', 10}});
    driver.Do([this] { frame.Show(); });
  }
  // Runs before the members are destroyed, so no suspended dialog call outlives the frame it
  // belongs to, even when a test stops early.
  ~Ui() override { driver.CloseModals(); }

  Driver driver;
  Frame frame{"Рама"};
};

TEST_F(Ui, ShortcutsWorkUnderARussianLayoutUnlessTheirMenuIsGrey) {
  int commands = 0;
  frame.on_command = [&](int) { ++commands; };
  driver.Shortcut(U'G');
  // This is the letter on the G key of a Russian layout. It makes the second command; the third
  // shortcut finds its menu grey and adds none.
  driver.Shortcut(U'п');
  frame.EnableTopItem(0, false);
  driver.Shortcut(U'G');
  EXPECT_EQ(commands, 2);
}

TEST_F(Ui, ADialogTakesEnterAndEscapeAndWaitsForItsMessage) {
  using namespace layout;
  const DialogTemplate grid{"Сетка", Column{Field{"&Шаг:", Edit{5}, "мм"}, Buttons{Button{kOk, "O&k"}}}};
  double step = 0;
  std::vector<int> results;
  frame.on_command = [&](int) {
    // RunDialog returns only when the dialog ends, so each run adds one result, in the order of
    // the runs.
    results.push_back(RunDialog(frame, grid, [&](Dialog& dialog) {
      dialog.OnCommand(kOk, [&] {
        step = dialog.Number(5).value_or(0);
        if (step > 0) return dialog.End(kOk);
        // Without a call of End the dialog stays open behind the message, and the same run can go
        // on with a new entry.
        ShowMessage(dialog, "<b>Нет</b>", "Ошибка");
      });
    }));
  };
  driver.Menu("Файл/Сетка");
  // The edit is still empty, so Number gives no value, step becomes 0 and the message appears.
  driver.Press("Ok");
  EXPECT_EQ(driver.TakeMessage(), "<b>Нет</b>");
  driver.Fill("Шаг", "1,5");
  driver.PressKey(Key::kEnter);
  driver.Menu("Файл/Сетка");
  driver.PressKey(Key::kEscape);
  EXPECT_EQ(step, 1.5);
  EXPECT_THAT(results, ElementsAre(kOk, kCancel));
}

// An edit left as shown gives the number behind its text, even where the text is rounded or cut to the
// edit's length; a typed text is read as typed.
TEST_F(Ui, AShownNumberComesBackWithTheDigitsItsTextLeavesOut) {
  using namespace layout;
  const DialogTemplate fields{"Поля", Column{Edit{5}, Edit{6}, Buttons{Button{kOk, "O&k"}}}};
  std::vector<std::optional<double>> read;
  frame.on_command = [&](int) {
    RunDialog(frame, fields, [&](Dialog& dialog) {
      dialog.SetNumber(5, 0.04, "0.0");
      // The limit has to be in place when the number is shown: it cuts "70001" to "7000", while
      // 70000.6 must still come back.
      dialog.LimitText(6, 4);
      dialog.SetNumber(6, 70000.6, "70001");
      dialog.OnCommand(kOk, [&] {
        read = {dialog.Number(5), dialog.Number(6)};
        dialog.End(kOk);
      });
    });
  };
  driver.Menu("Файл/Сетка");
  EXPECT_EQ(driver.Text(6), "7000");
  driver.Press("Ok");
  EXPECT_THAT(read, ElementsAre(0.04, 70000.6));
  driver.Menu("Файл/Сетка");
  // Opening the dialog again sets both numbers afresh. Only field 5 is typed over, so it gives 0.5
  // and field 6 still gives 70000.6.
  driver.Fill(5, "0.5");
  driver.Press("Ok");
  EXPECT_THAT(read, ElementsAre(0.5, 70000.6));
}

TEST_F(Ui, AnAboutBoxKeepsTheSizeOfItsAnimation) {
  using namespace layout;
  constexpr int kPicture = 7;
  frame.on_command = [&](int) {
    RunDialog(frame, AboutTemplate("О программе", Area{kPicture, {120, 60}}, "Рама", {"Версия 1"}, "Ok"),
              [](Dialog&) {});
  };
  driver.Menu("Файл/Сетка");
  driver.Resize({900, 700});
  EXPECT_EQ(driver.FindWindow(kPicture).ClientSize(), (Size{120, 60}));
  driver.Press("Ok");
}

TEST_F(Ui, AFileNameGetsItsExtensionAndKeepsItsCase) {
  std::optional<std::string> path;
  driver.Do([&] { path = AskFileToSave(frame, {"Archive (*.kxm)", "kxm"}); });
  EXPECT_THAT(driver.FileTypes(), ElementsAre("Archive (*.kxm)", "All Files (*.*)"));
  driver.ChooseFile("Mixed");
  EXPECT_EQ(path, driver.Path("Mixed.kxm"));
}

TEST_F(Ui, RussianPagesComeBackFromAPdfAndAFailedPrintIsReported) {
  Printer printer;
  bool printed = false;
  frame.on_command = [&](int) {
    printed = ChoosePrinter(frame, printer) &&
              RunPrintJob(frame, printer, "Отчёт", Orientation::kLandscape,
                          [](PrintJob& job) {
                            job.GetCanvas().SetFont({.size = 42});
                            job.GetCanvas().Text({2800, 100}, "Схема балки");
                            job.NewPage(Orientation::kPortrait);
                            job.GetCanvas().Text({100, 3000}, "Реакции в опорах");
                            // Nothing is drawn after this call, and the test expects two pages, so
                            // a trailing new page must not reach the PDF.
                            job.NewPage();
                          },
                          {"Печать", layout::Buttons{layout::Button{kCancel, "&Отмена"}}});
  };
  driver.Menu("Файл/Сетка");
  driver.PrintTo(driver.Path("a.pdf"));
  EXPECT_TRUE(printed);
  EXPECT_THAT(ReadPdfPages("a.pdf"), ElementsAre(HasSubstr("Схема балки"), HasSubstr("Реакции в опорах")));
  driver.Menu("Файл/Сетка");
  driver.PrintTo(driver.Path("missing/a.pdf"));
  // The message has to be answered before printed is checked: until then the handler is suspended
  // and printed still holds true from the first job.
  EXPECT_THAT(driver.TakeMessage(), HasSubstr("Не удалось напечатать"));
  EXPECT_FALSE(printed);
}

TEST_F(Ui, HelpComesFromTheFolderInTheSettings) {
  frame.on_command = [&](int) { ShowHelpTopic(frame, {"a.hlp", "a.ini"}, 8); };
  driver.Menu("Файл/Сетка");
  EXPECT_THAT(driver.TakeMessage(), HasSubstr("a.hlp"));
  ASSERT_TRUE(ReplaceTextFile("a.hlp", "# Содержание {#1}\n# Сетка {#7,8}\nШаг.\n"));
  Settings("a.ini").Write("Path", {{"Help", driver.Path("")}});
  driver.Menu("Файл/Сетка");
  EXPECT_EQ(driver.TakeHelpContext(), 8);
}

TEST_F(Ui, DraggingARulerKeepsTheGrabbedValueUnderThePointer) {
  Ruler ruler(frame, Axis::kVertical);
  ruler.Move({0, 0, Ruler::kThickness, 400});
  ruler.SetScale({.position = 10, .pixels_per_unit = 4});
  double asked = 0;
  ruler.on_scroll = [&](RulerScroll, double position) { asked = position; };
  // The pointer moves 80 pixels, which at 4 pixels to the unit is 20 units, so the position goes
  // from 10 to 30.
  driver.Drag(ruler, {5, 100}, {5, 180});
  EXPECT_EQ(asked, 30);
}

TEST_F(Ui, TimersFollowTheDriversClock) {
  int ticks = 0;
  Timer timer;
  timer.Start(100, [&] { ++ticks; });
  // Ticks fall at 100, 200 and 300. After Stop the same stretch of time adds none.
  driver.Advance(350);
  timer.Stop();
  driver.Advance(350);
  EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace kalvo
