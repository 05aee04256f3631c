// The document of the bearing program: the kind of bearing, its input, its results, and which are present.
#pragma once

#include "bearing/model/oil.h"
#include "bearing/model/records.h"

namespace kalvo::bearing {

template <class Geometry, class Conditions, class Results>
struct Bearing {
  Geometry geometry;
  Conditions conditions;
  Results results;
};

struct InputFlags {
  bool geometry = false;
  bool conditions = false;
  bool oil = false;
  bool results = false;
};

struct Document {
  BearingKind kind = BearingKind::kNone;
  InputFlags has;
  Bearing<FluidGeometry, FluidConditions, FluidResults> fluid;
  Bearing<SemiFluidGeometry, SemiFluidConditions, SemiFluidResults> semi_fluid;
  Bearing<ThrustGeometry, ThrustConditions, ThrustResults> thrust;
  OilData oil;
  SampleArray samples{};  // part of the results of the fluid and the thrust bearing

  bool HasKind() const { return kind != BearingKind::kNone; }
  bool CanCalculate() const { return has.geometry && has.conditions && has.oil; }
};

// Calls `visit` with the Bearing of the document's kind; does nothing while no kind is chosen.
void VisitBearing(auto& document, auto visit) {
  if (document.kind == BearingKind::kFluid) visit(document.fluid);
  if (document.kind == BearingKind::kSemiFluid) visit(document.semi_fluid);
  if (document.kind == BearingKind::kThrust) visit(document.thrust);
}

// Starts an empty document of `kind`. Only the choice of the supply zone survives.
void ResetInputs(Document& document, BearingKind kind);

enum class InputEvent { kGeometry, kConditions, kOil, kResults };

// Marks a section as present. New input discards the results.
void SetInputState(Document& document, InputEvent event);

// Stores an input that is edited apart from its record. A new value discards the results.
template <class Value>
void ChangeInput(Document& document, Value& input, Value value) {
  if (input != value) document.has.results = false;
  input = value;
}

}  // namespace kalvo::bearing
