// Pages on their way to a printer or a PDF file.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/graphics/canvas.h"

namespace kalvo {

// A page's device units, whatever the printer's own resolution.
inline constexpr int kPageDpi = 300;
// Device units of a length on paper.
constexpr double PaperUnits(double millimetres) { return millimetres * kPageDpi / 25.4; }

enum class Orientation { kPortrait, kLandscape };

struct PrinterDevice;

// The user's choice of printer and paper, which a program keeps from one print to the next. A4 at first.
class Printer {
 public:
  Printer();
  ~Printer();

  void PrintToFile(const std::string& pdf_path);
  Orientation GetOrientation() const;

  // For the rest of the platform layer.
  PrinterDevice& Device() const;

 private:
  // Made on first use: asking the system for its printers takes time.
  mutable std::unique_ptr<PrinterDevice> device_;
};

class PrintJob {
 public:
  // Opens the first page. `keep_going` is asked before each further page and at the end; false aborts.
  PrintJob(Printer& printer, const std::string& title, Orientation orientation,
           std::function<bool()> keep_going = {});
  ~PrintJob();

  // One canvas for the whole job. After a failure or an abort, drawing on it is harmless.
  Canvas& GetCanvas();
  // The printable area of the open page.
  DisplaySize PageSize() const;

  // Both keep the canvas's pen, font and the like. A page on which nothing is drawn is not put out.
  void NewPage();
  void NewPage(Orientation orientation);

  // False once the job has failed or been aborted.
  bool Ok() const;
  bool Aborted() const;
  // Hands the pages over; returns Ok().
  bool Finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kalvo
