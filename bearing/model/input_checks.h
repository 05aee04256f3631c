// The checks that input passes before it is stored or calculated.
#pragma once

#include <optional>
#include <string>

#include "bearing/model/document.h"
#include "bearing/model/input_fields.h"

namespace kalvo::bearing {

struct InputError {
  std::string text;
  std::optional<int> field;  // the position in the record's table of the field to correct
  Str caption = Str::kBadParameterCaption;
  std::string value = {};  // of a range error: the field's name and the value that it refuses
};

// The first fault found, or nothing for acceptable input.
using InputCheck = std::optional<InputError>;

InputCheck CheckRange(double value, const FieldRule& rule, int field = 0);

// What the fields of a record demand of each other. Most records have no such demands.
InputCheck CheckConsistency(const ThrustGeometry& geometry);
InputCheck CheckConsistency(const OilData& oil);
InputCheck CheckConsistency(const auto&) { return std::nullopt; }

// The fields of a geometry, conditions or oil record in their order, then their consistency.
InputCheck CheckInput(const auto& record) {
  int position = 0;
  for (const auto& field : FieldsOf(record)) {
    if (auto error = CheckRange(record.*field.member, field.rule, position++)) return error;
  }
  return CheckConsistency(record);
}

// The records that the document has, as their dialogs check them: once it has all of them, everything that
// the calculation reads. A loaded file has passed through no dialog.
InputCheck CheckDocumentInput(const Document& document);

}  // namespace kalvo::bearing
