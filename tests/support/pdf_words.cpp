/*
 * Has pdftotext print one page as HTML with a bounding box for each word, reads that through a
 * pipe and picks the words out with a regular expression. A page without matches gives an empty
 * vector.
 */
#include "tests/support/pdf_words.h"

#include <cstdio>
#include <regex>

#include "platform/system/text.h"

namespace kalvo {

std::vector<PdfWord> PdfWords(const std::string& pdf_path, int page) {
  // The page is both first and last, so 3 gives "-f 3 -l 3"; the closing dash sends the result to
  // standard output.
  const std::string command = Format("pdftotext -f %d -l %d -bbox '%s' -", page, page, pdf_path.c_str());
  std::FILE* reader = popen(command.c_str(), "r");
  std::string html;
  char buffer[4096];
  while (std::size_t read = std::fread(buffer, 1, sizeof buffer, reader)) html.append(buffer, read);
  pclose(reader);
  std::vector<PdfWord> words;
  const std::regex word(
      R"re(xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)"[^>]*>([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it) {
    words.push_back(
        {(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  }
  return words;
}

}  // namespace kalvo
