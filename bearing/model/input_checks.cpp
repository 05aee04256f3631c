/*
 * Decides whether input may be stored or calculated, and words the message when it may not. Single
 * values go through CheckRange against their FieldRule; CheckConsistency then compares fields of
 * one record with each other. CheckDocumentInput runs these over the sections that a document has
 * and keeps the first error.
 */
#include "bearing/model/input_checks.h"

#include <cmath>

#include "platform/system/text.h"

namespace kalvo::bearing {
namespace {

std::string RangeErrorText(const FieldRule& rule) {
  constexpr Str kVerbs[] = {Str::kMustLieFeminine, Str::kMustLieMasculine, Str::kMustLieNeuter};
  return Text(rule.name) + Text(kVerbs[static_cast<int>(rule.gender)]) + Format(" %g  ", rule.min) +
         Text(Str::kAnd) + Format(" %g  ", rule.max);
}

InputError FieldError(Str text, const auto& record, auto member) {
  // `member` must be in the record's current table, or the search runs past its end; the oil's two
  // points are listed only in two-point mode.
  int position = 0;
  while (FieldsOf(record)[position].member != member) ++position;
  return {Text(text), position};
}

// The conditions that have dialogs of their own.
InputCheck CheckAdditionalInput(const FluidConditions& conditions) {
  if (auto error = CheckRange(conditions.contact_angle, kContactAngleRule)) return error;
  return CheckRange(conditions.clearance, kClearanceRule);
}

InputCheck CheckAdditionalInput(const SemiFluidConditions& conditions) {
  return CheckRange(conditions.clearance, kClearanceRule);
}

InputCheck CheckAdditionalInput(const ThrustConditions&) { return std::nullopt; }

}  // namespace

InputCheck CheckRange(double value, const FieldRule& rule, int field) {
  // Comparisons with NaN are false, so NaN is refused even by a rule that includes its minimum.
  const bool above_min = rule.includes_min ? value >= rule.min : value > rule.min;
  const bool counts = !rule.whole || value == std::floor(value);
  if (above_min && value < rule.max && counts) return std::nullopt;
  return InputError{.text = RangeErrorText(rule),
                    .field = field,
                    .value = std::string(Trimmed(Text(rule.name))) + " " + ExactDecimal(value)};
}

InputCheck CheckConsistency(const ThrustGeometry& geometry) {
  if (geometry.outer_diameter > geometry.inner_diameter) return std::nullopt;
  return FieldError(Str::kOuterNotAboveInner, geometry, &ThrustGeometry::inner_diameter);
}

InputCheck CheckConsistency(const OilData& oil) {
  if (oil.mode == OilMode::kBrand) {
    if (IsOilBrand(oil.brand)) return std::nullopt;
    return InputError{.text = Text(Str::kNoBrand), .caption = Str::kMissingParameterCaption};
  }
  if (oil.viscosity_2 >= oil.viscosity_1)
    return FieldError(Str::kViscosityMustFall, oil, &OilData::viscosity_2);
  // Equal temperatures are refused too, as OilViscosityAt divides by their difference.
  if (oil.temperature_2 <= oil.temperature_1)
    return FieldError(Str::kTemperatureMustRise, oil, &OilData::temperature_2);
  return std::nullopt;
}

InputCheck CheckDocumentInput(const Document& document) {
  InputCheck error;
  // With no kind chosen the visit does nothing, and only the oil can be checked.
  VisitBearing(document, [&](const auto& bearing) {
    if (document.has.geometry) error = CheckInput(bearing.geometry);
    if (!error && document.has.conditions) error = CheckInput(bearing.conditions);
    if (!error && document.has.conditions) error = CheckAdditionalInput(bearing.conditions);
  });
  if (!error && document.has.oil) error = CheckInput(document.oil);
  return error;
}

}  // namespace kalvo::bearing
