// The driver's application, its windows and menus, and its pictures.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <cstdio>

#include "platform/graphics/native.h"
#include "platform/system/files.h"
#include "platform/system/text.h"
#include "tests/support/driver_state.h"

namespace kalvo {
namespace {

// Sets up an off-screen Qt application and acts on its windows from the test's own thread of
// control. Driver::Do runs an act as a fiber: when the act opens a modal window, the fiber waits
// until that window is hidden or gone, and the test gets control back. State::Top chooses the
// window that acts apply to, and State::Widgets and State::MenuChain search from there.
// State::Require turns whatever cannot be found or done into an exception. The application's clock
// is set by hand, so timers fire through Driver::Advance.
DriverOptions WithEnvironment(DriverOptions options) {
  if (const char* screen = std::getenv("KALVO_TEST_SCREEN")) {
    // Fields that the text does not reach keep their values: "1920x1080" replaces the size and
    // leaves the scale alone.
    std::sscanf(screen, "%dx%d@%lf", &options.screen.width, &options.screen.height, &options.scale);
  }
  return options;
}

void CollectMenuPaths(const QWidget& menu, const std::string& prefix, std::vector<std::string>& paths) {
  for (const QAction* action : menu.actions()) {
    // A grey submenu is skipped with everything beneath it, since a user could not open it.
    if (action->isSeparator() || !action->isEnabled()) continue;
    const std::string path = prefix + Comparable(action->text()).toStdString();
    if (action->menu()) {
      CollectMenuPaths(*action->menu(), path + "/", paths);
    } else {
      paths.push_back(path);
    }
  }
}

QString ShownText(const QWidget& widget) {
  const auto* label = qobject_cast<const QLabel*>(&widget);
  if (label && label->textFormat() == Qt::RichText)
    return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
  // A property that a widget lacks reads as an empty text, so the first name that fits the widget
  // wins: a group box gives its title, a combo box its current text.
  for (const char* property : {"text", "title", "currentText"}) {
    if (const QString text = widget.property(property).toString(); !text.isEmpty()) return text;
  }
  return {};
}

}  // namespace

QString Comparable(const QString& text) {
  // A closing tag is the sign of markup. A plain text with a lone "<" is left as it is.
  const QString plain = text.contains("</") ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
  // Applied to both sides of a comparison, this lets a test write "Шаг" for a label shown as
  // "&Шаг:".
  QString label = ToQt(PlainLabel(plain.toStdString())).simplified();
  while (label.endsWith(':') || label.endsWith(',') || label.endsWith(' ')) label.chop(1);
  return label;
}

void Driver::State::Require(bool condition, const std::string& complaint) const {
  if (condition) return;
  // An unexpected message box is often the reason for a failure, so its title and text go into the
  // complaint.
  const QWidget* modal = QApplication::activeModalWidget();
  const QString where =
      modal ? " (in \"" + modal->windowTitle() + "\" " + ShownText(*modal) + ")" : QString();
  throw std::runtime_error(complaint + where.toStdString());
}

QWidget& Driver::State::Top() const {
  // The activated window counts only at the modal depth at which it was chosen. Activated at depth
  // 0, it gives way to a dialog that raises the depth to 1, and counts again once that dialog has
  // closed.
  if (activated && activated->isVisible() && activated_at_depth == fibers.WaitingCount()) return *activated;
  QWidget* top = QApplication::activeModalWidget();
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // Windows with a parent, such as palettes, are passed over, so without a modal window the
    // result is a main frame.
    if (top == nullptr && widget->isVisible() && widget->parent() == nullptr) top = widget;
  }
  Require(top != nullptr, "no window is open");
  return *top;
}

QWidget* Driver::State::FindTopLevel(std::string_view title) const {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && Comparable(widget->windowTitle()) == Comparable(ToQt(title))) return widget;
  }
  return nullptr;
}

QWidgetList Driver::State::Widgets() const {
  QWidget& top = Top();
  QWidgetList widgets = top.findChildren<QWidget*>();
  widgets.removeIf([&](const QWidget* widget) {
    // findChildren also descends into windows that the top one owns. Palettes are kept, because a
    // user can reach them beside the top window; other owned windows are dropped with their
    // contents.
    return !widget->isVisible() || (widget->window() != &top && widget->window()->windowType() != Qt::Tool);
  });
  return widgets;
}

QList<QAction*> Driver::State::MenuChain(std::string_view path) const {
  QList<QAction*> chain;
  const QWidget* menu = Top().findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  QStringList unmatched;  // an item's own text may hold a slash
  for (const QString& piece : ToQt(path).split('/')) {
    unmatched << piece;
    const QList<QAction*> items = menu ? menu->actions() : QList<QAction*>();
    const auto item = std::ranges::find(items, Comparable(unmatched.join('/')),
                                        [](QAction* action) { return Comparable(action->text()); });
    // The piece stays in unmatched and is tried again joined to the next one. For an item "А/Б"
    // the piece "А" finds nothing, then "А/Б" does. The shortest match wins.
    if (item == items.end()) continue;
    unmatched.clear();
    chain << *item;
    menu = (*item)->menu();
  }
  // Every piece has to be used up. As a split gives at least one piece, the returned chain is
  // never empty and callers may take its last item.
  Require(unmatched.isEmpty(), "no menu item " + std::string(path));
  return chain;
}

// Climbs the parents until it meets the modal window. With none open the climb ends at null, which
// equals the null modal, so just visibility and enabling decide.
bool Driver::State::IsReachable(const QWidget& widget) const {
  const QWidget* modal = QApplication::activeModalWidget();
  const QWidget* holder = &widget;
  while (holder != nullptr && holder != modal) holder = holder->parentWidget();
  return holder == modal && widget.isVisible() && widget.isEnabled();
}

void Driver::State::RequireReachable(const QWidget& widget) const {
  Require(IsReachable(widget), "grey, hidden or behind a modal window: " + ShownText(widget).toStdString() +
                                   widget.accessibleName().toStdString());
}

Driver::Driver(const DriverOptions& given) : state_(std::make_unique<State>()) {
  const auto [screen, scale, pixels_per_mm] = WithEnvironment(given);
  // The platform wants physical pixels: 1280x720 at scale 2 is described as 2560x1440.
  const std::string description = Format(R"({"screens": [{"name": "test", "width": %.0f, "height": %.0f}]})",
                                         screen.width * scale, screen.height * scale);
  state_->Require(ReplaceTextFile(Path(".screen.json"), description), "cannot describe the screen");
  // Qt reads these variables while the application object is built, so they must be set before it.
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + Path(".screen.json")).c_str());
  qputenv("QT_SCALE_FACTOR", Format("%g", scale).c_str());
  qputenv("XDG_RUNTIME_DIR", Path("").c_str());
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
    // The off-screen platform complains of everything that a window manager would do.
    if (!message.startsWith("This plugin does not support"))
      std::fprintf(stderr, "%s\n", qPrintable(message));
  });
  state_->application = std::make_unique<Application>("test");
  NativeApplication& application = NativeApplication::Get();
  // The first pair is the size in millimetres: 1280 by 720 pixels at 4 to the millimetre give 320
  // by 180.
  application.screen_size = {ToCoordinate(screen.width / pixels_per_mm),
                             ToCoordinate(screen.height / pixels_per_mm), screen.width, screen.height};
  application.manual_clock = 0;
  application.wait_for_user = [this](QWidget& widget) {
    // The window may be deleted while its fiber waits. The guarded pointer then turns null, which
    // counts as closed.
    state_->fibers.Wait([shown = QPointer<QWidget>(&widget)] { return !shown || !shown->isVisible(); });
  };
}

// Defined here, where State is a complete type, as its unique_ptr needs for deletion.
Driver::~Driver() = default;

void Driver::Do(std::function<void()> action) {
  state_->fibers.Run(std::move(action));
  state_->fibers.ResumeReady();
  // processEvents leaves deferred deletions alone, so they are sent explicitly. They are held back
  // while a modal call is suspended, because that call may still use the widgets.
  if (ModalCount() == 0) QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  // There is no window manager to give the keyboard back.
  const QWidget* active = QApplication::activeWindow();
  if ((active == nullptr || !state_->IsReachable(*active) || active->windowType() == Qt::Tool) &&
      std::ranges::any_of(QApplication::topLevelWidgets(), &QWidget::isVisible)) {
    state_->Top().activateWindow();
    QApplication::processEvents();
  }
}

void Driver::Advance(int milliseconds) {
  NativeApplication& application = NativeApplication::Get();
  const std::int64_t end = application.Now() + milliseconds;
  while (application.HasTimerDue(end)) {
    // A timer may open a modal window, so each runs as a fiber of its own. The loop asks again
    // after each one, which also catches a timer that falls due again before the end.
    state_->fibers.Run([&application] { application.RunNextTimer(); });
    state_->fibers.ResumeReady();
  }
  Do([&application, end] { application.manual_clock = end; });
}

std::string Driver::Title() const { return state_->Top().windowTitle().toStdString(); }

int Driver::ModalCount() const { return state_->fibers.WaitingCount(); }

void Driver::CloseModals() {
  // Otherwise Top could keep naming the activated window, and the modal ones would never be
  // closed.
  state_->activated.clear();
  // A window may refuse to close or answer with another question; the bound keeps this from going
  // on forever.
  for (int attempt = 0; attempt < 100 && ModalCount() > 0; ++attempt) CloseWindow();
}

void Driver::CloseWindow() {
  // The window is looked up before the action starts, so a missing one throws here in the caller.
  Do([top = &state_->Top()] { top->close(); });
}

void Driver::Activate(std::string_view title) {
  state_->activated = state_->FindTopLevel(title);
  state_->activated_at_depth = ModalCount();
  state_->Require(state_->activated, "no window " + std::string(title));
  Do([this] { state_->activated->activateWindow(); });
}

bool Driver::HasWindow(std::string_view title) const { return state_->FindTopLevel(title) != nullptr; }

void Driver::Resize(Size size) {
  ++NativeApplication::Get().user_acts;
  Do([top = &state_->Top(), size] { top->resize(ToQt(size)); });
}

std::string Driver::Texts() const {
  QStringList texts;
  for (const QWidget* widget : state_->Widgets()) texts << ShownText(*widget).remove('&');
  texts.removeAll(QString());
  return texts.join('\n').toStdString();
}

void Driver::Menu(std::string_view path) {
  // The whole chain has to be enabled. An enabled item under a grey menu would still react to
  // trigger(), though no user could get to it.
  state_->Require(IsMenuEnabled(path), "grey menu item " + std::string(path));
  ++NativeApplication::Get().user_acts;
  Do([item = state_->MenuChain(path).last()] { item->trigger(); });
}

bool Driver::IsMenuEnabled(std::string_view path) const {
  return std::ranges::all_of(state_->MenuChain(path), &QAction::isEnabled);
}

bool Driver::IsMenuChecked(std::string_view path) const {
  return state_->MenuChain(path).last()->isChecked();
}

std::vector<std::string> Driver::MenuPaths() const {
  std::vector<std::string> paths;
  if (const auto* bar = state_->Top().findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly)) {
    CollectMenuPaths(*bar, "", paths);
  }
  return paths;
}

void Driver::ContextMenu(Owner widget, std::string_view text) {
  QWidget* holder = widget.widget ? widget.widget->Native().widget.data() : &state_->Top();
  // Searches outwards from the widget through its parents, so the nearest holder of a matching
  // action wins.
  for (; holder != nullptr; holder = holder->parentWidget()) {
    for (QAction* action : holder->actions()) {
      if (Comparable(action->text()) == Comparable(ToQt(text))) return Do([action] { action->trigger(); });
    }
  }
  state_->Require(false, "no context menu item " + std::string(text));
}

Image Driver::Capture(const Window& window) const {
  window.GetSurface().Render();
  return window.GetSurface().image;
}

void Driver::Screenshot(std::string_view name) const {
  const QString folder = qEnvironmentVariable("KALVO_SHOTS");
  if (folder.isEmpty()) return;
  QWidget& top = state_->Top();
  QPixmap picture = top.grab();
  QPainter painter(&picture);
  for (QWidget* owned : top.findChildren<QWidget*>()) {
    // Grabbing the top window leaves out the windows it owns. Each is painted on at its offset
    // from the top one's screen position.
    if (owned->isWindow() && owned->isVisible()) painter.drawPixmap(owned->pos() - top.pos(), owned->grab());
  }
  painter.end();
  CreateFolder(folder.toStdString());
  picture.save(folder + "/" + ToQt(name) + ".png");
}

std::vector<std::string> ReadPdfPages(const std::string& pdf_path) {
  if (const QString folder = qEnvironmentVariable("KALVO_SHOTS"); !folder.isEmpty()) {
    CreateFolder(folder.toStdString());
    const QString kept = folder + "/" + QFileInfo(ToQt(pdf_path)).fileName();
    // QFile::copy does not overwrite, so the copy of an earlier run has to go first.
    QFile::remove(kept);
    QFile::copy(ToQt(pdf_path), kept);
    QProcess::execute("pdftoppm", {"-r", "70", "-png", ToQt(pdf_path),
                                   folder + "/" + QFileInfo(ToQt(pdf_path)).baseName()});
  }
  QProcess reader;
  reader.start("pdftotext", {"-layout", ToQt(pdf_path), "-"});
  reader.waitForFinished();
  std::vector<std::string> pages;
  for (const QByteArray& page : reader.readAllStandardOutput().split('\f'))
    pages.push_back(page.toStdString());
  // pdftotext ends each page with a form feed. Two pages split into three pieces, and the last,
  // empty one is dropped; a reader that gives no output yields no pages.
  pages.pop_back();
  return pages;
}

std::vector<Image> RenderPdfPages(const std::string& pdf_path, int dpi) {
  QTemporaryDir folder;
  QProcess::execute("pdftoppm",
                    {"-r", QString::number(dpi), "-png", ToQt(pdf_path), folder.filePath("page")});
  std::vector<Image> pages;
  // pdftoppm pads its page numbers with zeros, so the order of names is the order of pages.
  for (const QString& name : QDir(folder.path()).entryList({"page*.png"}, QDir::Files, QDir::Name)) {
    const QImage page(folder.filePath(name));
    Image image({page.width(), page.height()});
    image.Pixels().image = page.convertToFormat(QImage::Format_RGB32);
    pages.push_back(std::move(image));
  }
  return pages;
}

}  // namespace kalvo
