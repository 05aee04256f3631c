// Every number that the user enters: its name, unit and allowed range. A table lists a record's fields in
// the order of its dialog's edit controls.
#pragma once

#include <span>

#include "bearing/model/oil.h"
#include "bearing/model/records.h"
#include "resources/lisbrok/strings.h"

namespace kalvo::bearing {

// Of the field's name; it chooses the verb of the range message.
enum class Gender { kFeminine, kMasculine, kNeuter };

// Accepts min < value < max, and the minimum itself only where that is said. A count takes whole numbers.
struct FieldRule {
  Str name;
  Str unit;
  Gender gender;
  double min;
  double max;
  bool includes_min = false;
  bool whole = false;
};

template <class Record>
struct InputField {
  double Record::*member;
  FieldRule rule;
};

template <class Record>
using InputFields = std::span<const InputField<Record>>;

InputFields<FluidGeometry> FieldsOf(const FluidGeometry&);
InputFields<SemiFluidGeometry> FieldsOf(const SemiFluidGeometry&);
InputFields<ThrustGeometry> FieldsOf(const ThrustGeometry&);
InputFields<FluidConditions> FieldsOf(const FluidConditions&);
InputFields<SemiFluidConditions> FieldsOf(const SemiFluidConditions&);
InputFields<ThrustConditions> FieldsOf(const ThrustConditions&);

// Heat capacity and density, then the two viscosities and the two temperatures.
InputFields<OilData> AllOilFields();
// Those that the oil's mode uses.
InputFields<OilData> FieldsOf(const OilData& oil);

// These two belong to the conditions but have dialogs of their own.
inline constexpr FieldRule kContactAngleRule{Str::kContactAngle, Str::kInDegrees, Gender::kMasculine, 0, 360};
inline constexpr FieldRule kClearanceRule{
    Str::kClearance, Str::kInMillimetres, Gender::kFeminine, 0, 100, true};

}  // namespace kalvo::bearing
