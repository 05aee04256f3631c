// Where a printed PDF puts its words, as pdftotext measures them.
#pragma once

#include <string>
#include <vector>

namespace kalvo {

struct PdfWord {
  std::string text;
  double left, top, right, bottom;  // in points from the page's top left
};

// The words of one page, counted from 1, in the order in which the page holds them.
std::vector<PdfWord> PdfWords(const std::string& pdf_path, int page);

}  // namespace kalvo
