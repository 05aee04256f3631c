// Why a calculation gives no result.
#pragma once

#include <string_view>
#include <utility>
#include <variant>

namespace kalvo {

enum class AnalysisFailure {
  kNoSurface,
  kZeroArea,
  kNoForces,
  kNoFixings,
  kNoTemperatures,
  kNoTriangles,
  kLooselyFixed,          // some piece of the mesh can move as a rigid body
  kTemperatureUndefined,  // some piece of the mesh has no prescribed temperature
  kNoTorsionalStiffness,
  kNotFinite,
  kCrossingContours,  // a contour crosses itself or another one
  kOffSurface,        // a boundary load or fixing lies on no contour that bounds material
  kHoleTooSmall,      // the mesh is too coarse to follow a hole
  kHoleOutside,       // a hole lies outside the material, where the mesh does not reach
  kSectionTooLarge,   // its integrals are beyond every number
  kTouchingContours,  // a contour touches itself or another one
};

// The message for the user.
std::string_view FailureText(AnalysisFailure failure);

// A result, or the reason that there is none.
template <class T>
class [[nodiscard]] Solved {
 public:
  Solved(T value) : state_(std::move(value)) {}
  Solved(AnalysisFailure failure) : state_(failure) {}

  explicit operator bool() const { return state_.index() == 0; }
  const T& operator*() const { return std::get<T>(state_); }
  const T* operator->() const { return &std::get<T>(state_); }
  AnalysisFailure failure() const { return std::get<AnalysisFailure>(state_); }

 private:
  std::variant<T, AnalysisFailure> state_;
};

}  // namespace kalvo
