// Whether two printouts show the same picture.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/driver.h"

namespace kalvo {

// As many pages in each file, and the same pixels on each page.
inline testing::AssertionResult SamePictures(const std::string& first_pdf, const std::string& second_pdf) {
  const std::vector<Image> first = RenderPdfPages(first_pdf);
  const std::vector<Image> second = RenderPdfPages(second_pdf);
  if (first.empty()) return testing::AssertionFailure() << first_pdf << " has no page";
  if (first.size() != second.size()) {
    return testing::AssertionFailure() << first.size() << " pages against " << second.size();
  }
  for (std::size_t page = 0; page < first.size(); ++page) {
    if (!(first[page] == second[page]))
      return testing::AssertionFailure() << "page " << page + 1 << " differs";
  }
  return testing::AssertionSuccess();
}

}  // namespace kalvo
