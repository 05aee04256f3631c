// Printers and print jobs.
#include "platform/graphics/print_job.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "platform/graphics/native.h"
#include "platform/graphics/native_printer.h"
#include "platform/system/files.h"

namespace kalvo {
namespace {

// A page is begun only by the first thing drawn on it.
class PageDevice : public CanvasDevice {
 public:
  PageDevice(QPrinter& printer, Orientation orientation) : printer_(printer) {
    is_page = true;
    thinnest = 2;
    Turn(orientation);
    ok_ = painter_.begin(&printer_);
    // The printer's engine outlives its jobs and keeps the last transform that reached it, which a text
    // of the job before may have left shifted and turned: a new painter does not send it again unasked.
    painter_.resetTransform();
    void_painter_.begin(&void_image_);
  }

  QPainter& Painter() override {
    if (ok_ && std::exchange(page_wanted_, false)) {
      Apply();
      ok_ = printer_.newPage();
      clip_changed = true;
    }
    page_used_ = true;
    return ok_ ? painter_ : void_painter_;
  }

  void NewPage(Orientation orientation) {
    // The printer has begun its first page already, so that one cannot be turned any more.
    if (!page_used_ && orientation == orientation_) return;
    page_wanted_ = true;
    Turn(orientation);
  }

  void Abort() {
    if (std::exchange(ok_, false)) printer_.abort();
    if (painter_.isActive()) painter_.end();
  }

  void End() { ok_ = ok_ && painter_.end() && printer_.printerState() != QPrinter::Error; }
  bool Ok() const { return ok_; }
  Orientation GetOrientation() const { return orientation_; }

 private:
  void Turn(Orientation orientation) {
    orientation_ = orientation;
    if (!painter_.isActive()) Apply();
    QPageLayout layout = printer_.pageLayout();
    layout.setOrientation(NativeOrientation());
    size = FromQt(layout.paintRectPixels(kPageDpi).size());
  }

  void Apply() { printer_.setPageOrientation(NativeOrientation()); }

  QPageLayout::Orientation NativeOrientation() const {
    return orientation_ == Orientation::kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  }

  QPrinter& printer_;
  QPainter painter_;
  QImage void_image_{1, 1, QImage::Format_RGB32};
  QPainter void_painter_;
  Orientation orientation_ = Orientation::kPortrait;
  bool ok_ = false;
  bool page_used_ = false;
  bool page_wanted_ = false;
};

}  // namespace

Printer::Printer() = default;
Printer::~Printer() = default;

PrinterDevice& Printer::Device() const {
  if (!device_) {
    device_ = std::make_unique<PrinterDevice>();
    device_->printer.setPageSize(QPageSize(QPageSize::A4));
  }
  return *device_;
}

void Printer::PrintToFile(const std::string& pdf_path) { Device().printer.setOutputFileName(ToQt(pdf_path)); }

Orientation Printer::GetOrientation() const {
  const bool landscape = Device().printer.pageLayout().orientation() == QPageLayout::Landscape;
  return landscape ? Orientation::kLandscape : Orientation::kPortrait;
}

// The toolkit cannot take back pages, and would write a file in place. So a job is spooled as a PDF file of
// its own when it is bound for a file, which is replaced only by a finished job.
struct PrintJob::State {
  QPrinter& printer;
  std::function<bool()> keep_going;
  QString target = printer.outputFileName();
  QPageLayout::Orientation chosen_orientation = printer.pageLayout().orientation();
  QTemporaryDir spool;
  PageDevice* device = nullptr;
  std::optional<Canvas> canvas;
  bool aborted = false;
  bool finished = false;
  bool delivered = true;

  void Poll() {
    if (!device->Ok() || !keep_going || keep_going()) return;
    aborted = true;
    device->Abort();
  }
};

PrintJob::PrintJob(Printer& printer, const std::string& title, Orientation orientation,
                   std::function<bool()> keep_going)
    : state_(new State{printer.Device().printer, std::move(keep_going)}) {
  QPrinter& native = state_->printer;
  native.setDocName(ToQt(title));
  if (!state_->target.isEmpty()) native.setOutputFileName(state_->spool.filePath("job.pdf"));
  native.setResolution(kPageDpi);
  auto device = std::make_unique<PageDevice>(native, orientation);
  state_->device = device.get();
  state_->canvas.emplace(std::move(device));
  const bool to_file = !state_->target.isEmpty();
  if (to_file && !QFileInfo(state_->target).dir().exists()) state_->device->Abort();
}

PrintJob::~PrintJob() {
  if (!state_->finished) state_->device->Abort();
  if (!state_->target.isEmpty()) state_->printer.setOutputFileName(state_->target);
  state_->printer.setPageOrientation(state_->chosen_orientation);
}

Canvas& PrintJob::GetCanvas() { return *state_->canvas; }

DisplaySize PrintJob::PageSize() const {
  const auto millimetres = [](int dots) { return static_cast<int>(std::lround(dots * 25.4 / kPageDpi)); };
  const Size size = state_->device->size;
  return {millimetres(size.width), millimetres(size.height), size.width, size.height};
}

void PrintJob::NewPage() { NewPage(state_->device->GetOrientation()); }

void PrintJob::NewPage(Orientation orientation) {
  state_->Poll();
  state_->device->NewPage(orientation);
}

bool PrintJob::Ok() const { return state_->device->Ok() && state_->delivered; }

bool PrintJob::Aborted() const { return state_->aborted; }

bool PrintJob::Finish() {
  if (std::exchange(state_->finished, true)) return Ok();
  state_->Poll();
  state_->device->End();
  if (Ok() && !state_->target.isEmpty()) {
    const auto pdf = ReadFile(state_->printer.outputFileName().toStdString());
    state_->delivered = pdf && ReplaceFile(state_->target.toStdString(), *pdf);
  }
  return Ok();
}

}  // namespace kalvo
