// Drives a program's real windows, off screen, as a user does.
//
//   Driver driver;                       // first: it owns the Application and a TempFolder
//   TrussProgram program;                // shows its frame
//   driver.Menu("Установки/Сетка");      // returns while the modal dialog is open
//   driver.Fill(kGridStep, "0.5");
//   driver.Press("Ok");                  // the command that opened the dialog runs on to its end
//   EXPECT_EQ(driver.TakeMessage(), "...");
//
// Texts are compared without mnemonics, ellipses, shortcuts and outer blanks. What a user could not do
// (a missing, grey or hidden control, a window behind a modal one) throws, which fails the test.
// Close every modal window before the program is destroyed; CloseModals does that.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/image.h"
#include "platform/ui/window.h"
#include "tests/support/temp_folder.h"

namespace kalvo {

struct DriverOptions {
  // In device units. The environment's KALVO_TEST_SCREEN ("1920x1080" or "1280x720@2") replaces it and the
  // scale.
  Size screen = {1280, 720};
  double scale = 1;
  // 4 pixels to the millimetre.
  double pixels_per_mm = 4;
};

struct Modifiers {
  bool shift = false;
  bool control = false;
};

class Driver {
 public:
  explicit Driver(const DriverOptions& options = {});
  ~Driver();

  // A file in the test's own folder, which is also the current one.
  std::string Path(std::string_view name) const { return folder_.Path(name); }

  // Runs code that may open a modal window, such as a program's start, and returns once it has ended or
  // waits for the user.
  void Do(std::function<void()> action);
  // Moves the clock of the timers, which otherwise stands still.
  void Advance(int milliseconds);

  // --- The top window: the innermost modal one, or else the main frame.
  std::string Title() const;
  int ModalCount() const;
  void CloseModals();
  void CloseWindow();
  // Makes the frame or dialog of that title the top window until ModalCount changes or it is hidden.
  void Activate(std::string_view title);
  bool HasWindow(std::string_view title) const;
  void Resize(Size size);
  // Every visible text of the top window, status bars included, one to a line.
  std::string Texts() const;

  // --- Menus, by a path of texts such as "Файл/Сохранить", and tool buttons, by tooltip or command.
  void Menu(std::string_view path);
  // Chooses the command, and answers "Нет" if the program first asks whether to save the changes.
  void MenuDroppingChanges(std::string_view path);
  bool IsMenuEnabled(std::string_view path) const;
  bool IsMenuChecked(std::string_view path) const;
  // The path of every command of the top window's menu that can be chosen now.
  std::vector<std::string> MenuPaths() const;
  void ContextMenu(Owner widget, std::string_view text);  // Of the top window for nullptr.
  void Shortcut(char32_t letter);                         // With Ctrl.

  // --- Controls of the top window and of its palettes, by id, or by their own text, tooltip or label.
  struct Control {
    Control(int control_id) : id(control_id) {}
    Control(const char* label) : text(label) {}
    Control(std::string_view label) : text(label) {}
    Control(const std::string& label) : text(label) {}
    int id = 0;
    std::string text;
  };
  void Press(const Control& button);
  void Fill(const Control& edit, std::string_view text);
  void Choose(const Control& list, std::string_view item);
  void Choose(const Control& list, int position);
  std::string Text(const Control& control) const;
  double Number(const Control& control) const;
  std::vector<std::string> Items(const Control& list) const;
  bool IsEnabled(const Control& control) const;
  bool IsChecked(const Control& control) const;
  bool HasFocus(const Control& control) const;

  // --- Windows that the program paints; positions are client pixels.
  // The visible Window within the top window that has this SetTitle, or the Area with this id.
  Window& FindWindow(const Control& title_or_area) const;
  void MouseMove(const Window& window, Point position, Modifiers modifiers = {});
  void MouseDown(const Window& window, Point position, MouseButton button = MouseButton::kLeft,
                 Modifiers modifiers = {});
  void MouseUp(const Window& window, Point position, MouseButton button = MouseButton::kLeft,
               Modifiers modifiers = {});
  // These move there first.
  void Click(const Window& window, Point position, MouseButton button = MouseButton::kLeft,
             Modifiers modifiers = {});
  void DoubleClick(const Window& window, Point position, MouseButton button = MouseButton::kLeft);
  void Drag(const Window& window, Point from, Point to);
  void Wheel(const Window& window, int notches, Modifiers modifiers = {});
  void Scroll(const ScrollBar& bar, ScrollAction action, int drag_position = 0);
  // To the control that has the focus in the top window.
  void PressKey(Key key, Modifiers modifiers = {});

  // --- Standard boxes.
  // The text of the open message box; empty when the top window is none.
  std::string Message() const;
  // That text, after answering with OK or Yes (or else Cancel or No).
  std::string TakeMessage(bool agree = true);
  // That text, after pressing the box's button of that text, such as "Нет".
  std::string AnswerMessage(std::string_view button);
  // These answer the open file, colour or print dialog.
  void ChooseFile(const std::string& path);
  // The types that the open file dialog offers, the chosen one first.
  std::vector<std::string> FileTypes() const;
  void ChooseColor(Color color);
  void PrintTo(const std::string& pdf_path);
  // The context at which the help viewer was last opened, after closing it; 0 when none is open and -1 when
  // the file has no such topic.
  int TakeHelpContext();

  // One random act that the top window allows: a command, button, click, key or entry. Files stay within
  // the test's folder.
  void RandomAct(unsigned seed);

  // --- Pictures.
  Image Capture(const Window& window) const;
  // The top window with its palettes as <name>.png, in the folder that the environment's KALVO_SHOTS names;
  // nothing when it names none.
  void Screenshot(std::string_view name) const;

  struct State;

 private:
  TempFolder folder_;
  std::unique_ptr<State> state_;
};

// The text of each page. With KALVO_SHOTS set, the pages also land there as <file's name>-<page>.png.
std::vector<std::string> ReadPdfPages(const std::string& pdf_path);
// Each page as pixels, at that many dots to the inch.
std::vector<Image> RenderPdfPages(const std::string& pdf_path, int dpi = 60);

}  // namespace kalvo
