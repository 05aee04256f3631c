// The document as rows of text, for the panels of the main window and the printed summary.
#pragma once

#include <string>
#include <vector>

#include "bearing/model/document.h"

namespace kalvo::bearing {

struct ListingRow {
  std::string label;
  std::string value;
  std::string unit;  // of a result; an input has its unit in the label
};

using Listing = std::vector<ListingRow>;

// The name of a kind in one or two lines; none while no kind is chosen.
std::vector<std::string> KindName(BearingKind kind);

// These are empty while no kind is chosen.
Listing ListGeometry(const Document& document);
Listing ListConditions(const Document& document);
Listing ListPrintedConditions(const Document& document);
Listing ListResults(const Document& document);

// Heat capacity, density, the four values of the two points, and the brand.
Listing ListOil(const OilData& oil);

}  // namespace kalvo::bearing
