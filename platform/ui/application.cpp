// Start-up of the toolkit, modal loops, the screen's size and timers.
#include "platform/ui/application.h"

#include <QEventLoop>
#include <QFile>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QTranslator>
#include <chrono>
#include <cmath>

#include "platform/ui/native.h"

namespace kalvo {
namespace {

// The toolkit's own dialogs put stock pictures on their buttons, and its message boxes show bitmaps that
// blur when scaled; the suite's buttons carry text alone and its message boxes its own drawings.
class SuiteStyle : public QProxyStyle {
 public:
  SuiteStyle() : QProxyStyle("Fusion") {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    return QProxyStyle::styleHint(hint, option, widget, answer);
  }

  // A kind that is not listed, or whose picture file is absent, falls through to the base style's
  // icon.
  QIcon standardIcon(StandardPixmap kind, const QStyleOption* option, const QWidget* widget) const override {
    static constexpr std::pair<StandardPixmap, const char*> kMessageIcons[] = {
        {SP_MessageBoxInformation, "common/icons/message_information"},
        {SP_MessageBoxWarning, "common/icons/message_warning"},
        {SP_MessageBoxCritical, "common/icons/message_critical"},
        {SP_MessageBoxQuestion, "common/icons/message_question"}};
    for (const auto& [message_kind, name] : kMessageIcons) {
      if (const Picture picture(name); kind == message_kind && QFile::exists(PicturePath(picture))) {
        const int size = pixelMetric(PM_MessageBoxIconSize, option, widget);
        return MakeIcon(picture, {size, size});
      }
    }
    return QProxyStyle::standardIcon(kind, option, widget);
  }
};

}  // namespace

// The order matters: the desktop setting must be made before the toolkit's application object
// exists, while the style, the palette read from it, the font and the icons are set once it does.
Application::Application(const std::string& name) {
  // The toolkit keeps referring to its arguments; the programs read none.
  static int argc = 1;
  static char program[] = "kalvo";
  static char* argv[] = {program, nullptr};
  // The drawings and pictures are made for this light look, whatever the desktop's.
  QApplication::setDesktopSettingsAware(false);
  QApplication::setApplicationName(ToQt(name));
  QApplication::setDesktopFileName(ToQt("kalvo-" + name));
  native_ = std::make_unique<NativeApplication>(argc, argv);
  // The toolkit takes ownership of the style.
  QApplication::setStyle(new SuiteStyle);
  QApplication::setPalette(QApplication::style()->standardPalette());
  QFont font("Liberation Sans");
  font.setPixelSize(static_cast<int>(Font().size));
  QApplication::setFont(font);
  // Otherwise closing a dialog while no other window is open would end the loop of Run.
  QApplication::setQuitOnLastWindowClosed(false);
  if (const Picture icon(name + "/icon"); QFile::exists(PicturePath(icon))) {
    QApplication::setWindowIcon(MakeIcon(icon, {64, 64}));
  }
  // Owned by the application object, since an installed translator must outlive this constructor.
  // Without the file the toolkit's own texts stay untranslated.
  auto* russian = new QTranslator(native_.get());
  if (russian->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(russian);
  }
}

// Objects waiting for deferred deletion are deleted here, while native_ still exists; members are
// destroyed only after this body.
Application::~Application() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

int Application::Run() { return native_->exec(); }

bool NativeApplication::notify(QObject* receiver, QEvent* event) {
  // Counted before delivery, so a handler already sees the press that called it.
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) ++user_acts;
  return QApplication::notify(receiver, event);
}

// Shows the widget and returns once it is hidden. The modality is set first because it has no
// effect on a window already shown.
void NativeApplication::RunModal(QWidget& widget) {
  widget.setWindowModality(Qt::ApplicationModal);
  widget.show();
  // A widget may be hidden again while it is being shown; the loop below would then wait for a
  // Hide that has already passed.
  if (!widget.isVisible()) return;
  // When set, this function does the waiting in place of the event loop.
  if (wait_for_user) return wait_for_user(widget);
  QEventLoop loop;
  const EventHook hook(&widget, [&](QEvent* event) {
    // A spontaneous Hide comes from the window system, as when the window is minimised, and must
    // not end the dialog.
    if (event->type() == QEvent::Hide && !event->spontaneous()) loop.quit();
    return false;
  });
  loop.exec(QEventLoop::DialogExec);
}

std::int64_t NativeApplication::Now() const {
  using std::chrono::milliseconds;
  // The steady clock does not jump when the time of day is changed, so due times stay comparable.
  return manual_clock.value_or(std::chrono::steady_clock::now().time_since_epoch() / milliseconds(1));
}

DisplaySize ScreenSize() {
  if (const auto& given = NativeApplication::Get().screen_size) return *given;
  const QScreen& screen = *QApplication::primaryScreen();
  const QSize pixels = screen.size();
  QSizeF millimetres = screen.physicalSize();
  const double dpi_x = 25.4 * pixels.width() / millimetres.width();
  const double dpi_y = 25.4 * pixels.height() / millimetres.height();
  // The reported size is believed only between 50 and 250 dpi with both directions within 5
  // percent. A size of 0 gives an infinite dpi and fails too. At 96 dpi, 1920 x 1080 pixels then
  // become 508 x 286 mm.
  if (!(dpi_x > 50 && dpi_x < 250 && std::abs(dpi_y / dpi_x - 1) < 0.05))
    millimetres = QSizeF(pixels) * 25.4 / 96;
  const QSize whole = millimetres.toSize();
  return {whole.width(), whole.height(), pixels.width(), pixels.height()};
}

void Beep() { QApplication::beep(); }

// Kept behind a pointer so that its address stays fixed for the application's list of timers and
// for the timeout connection.
struct Timer::State {
  void Start(int interval, bool once, std::function<void()> new_callback) {
    NativeApplication& application = NativeApplication::Get();
    callback = std::move(new_callback);
    timer.setSingleShot(once);
    timer.setInterval(interval);
    due = application.Now() + interval;
    // On a manual clock the toolkit's timer never runs; RunNextTimer fires the callback by the due
    // time instead.
    if (!application.manual_clock) timer.start();
  }

  QTimer timer;
  std::function<void()> callback;
  std::optional<std::int64_t> due;  // On a manual clock.
};

Timer::Timer() : state_(std::make_unique<State>()) {
  NativeApplication::Get().timers.push_back(state_.get());
  QObject::connect(&state_->timer, &QTimer::timeout, [state = state_.get()] { Notify(state->callback); });
}

// The list holds bare pointers, so the entry has to go before state_ is freed.
Timer::~Timer() { std::erase(NativeApplication::Get().timers, state_.get()); }

void Timer::Start(int period_ms, std::function<void()> callback) {
  state_->Start(period_ms, false, std::move(callback));
}

void Timer::StartOnce(int delay_ms, std::function<void()> callback) {
  state_->Start(delay_ms, true, std::move(callback));
}

void Timer::Stop() {
  state_->timer.stop();
  state_->due.reset();
}

// A stopped timer, or a single shot that has fired, has no due time and does not count.
bool NativeApplication::HasTimerDue(std::int64_t time) const {
  return std::ranges::any_of(timers,
                             [&](const Timer::State* state) { return state->due && state->due <= time; });
}

// Needs at least one timer with a due time, which HasTimerDue can tell: the earliest one is
// dereferenced unchecked.
void NativeApplication::RunNextTimer() {
  Timer::State& state =
      *std::ranges::min(timers, {}, [](const Timer::State* timer) { return timer->due.value_or(INT64_MAX); });
  // The clock jumps to the due time. A timer due at 100 with a period of 40 sets it to 100 and is
  // next due at 140; the step of at least 1 keeps a zero period from holding the clock still.
  manual_clock = state.due;
  *state.due += std::max(1, state.timer.interval());
  if (state.timer.isSingleShot()) state.due.reset();
  // Comes last, so that a callback that restarts or stops its own timer has the final word on the
  // due time.
  Notify(state.callback);
}

QIcon MakeIcon(const Picture& picture, Size size) {
  return QPixmap::fromImage(PictureImage(picture, size, NativeApplication::Get().devicePixelRatio()));
}

}  // namespace kalvo
