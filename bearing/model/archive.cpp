/*
 * Writes a bearing document as a binary archive and reads it back. Both directions run the same
 * Sections and Fields templates, with a ByteWriter or a ByteReader as `io`, so one list of fields
 * fixes the layout for both. The magic, the flags word and the bearing kind come first, because
 * they decide which sections follow. Reading fills a copy and replaces the caller's document only
 * after the checks have passed.
 */
#include "bearing/model/archive.h"

#include <bit>
#include <cmath>
#include <type_traits>

#include "bearing/model/input_checks.h"
#include "platform/system/statistics.h"

namespace kalvo::bearing {
namespace {

constexpr char kMagic[] = "LB";

enum SectionFlag { kGeometryFlag = 1, kConditionsFlag = 2, kOilFlag = 4, kResultsFlag = 8, kAllFlags = 15 };

// A record that is being read, or a constant one that is being written.
template <class T, class Record>
concept Is = std::is_same_v<std::remove_const_t<T>, Record>;

// The fold handles the values in argument order, so the order in each Fields call is the order in
// the file; rearranging one makes existing archives unreadable.
void Inputs(auto& io, auto&... values) { (io.FiniteF64(values), ...); }
void Outputs(auto& io, auto&... values) { (io.F64(values), ...); }

void Fields(auto& io, Is<FluidGeometry> auto& g) {
  Inputs(io, g.diameter, g.length, g.shaft_non_cylindricity, g.bore_non_cylindricity, g.shaft_roughness,
         g.bore_roughness);
}

void Fields(auto& io, Is<SemiFluidGeometry> auto& g) { Inputs(io, g.diameter, g.length); }

void Fields(auto& io, Is<ThrustGeometry> auto& g) {
  Inputs(io, g.inner_diameter, g.outer_diameter, g.groove_width, g.non_perpendicularity_a,
         g.non_perpendicularity_b, g.shaft_roughness, g.support_roughness);
}

void Fields(auto& io, Is<FluidConditions> auto& c) {
  Inputs(io, c.force, c.speed, c.inlet_temperature, c.supply_pressure, c.contact_angle, c.clearance);
  io.U16(c.supply_zone);
  io.Require(c.supply_zone <= SupplyZone::kNonWorking);
}

void Fields(auto& io, Is<SemiFluidConditions> auto& c) {
  Inputs(io, c.force, c.speed, c.ambient_temperature, c.housing_area, c.young_modulus, c.thermal_conductivity,
         c.friction, c.clearance, c.min_film);
}

void Fields(auto& io, Is<ThrustConditions> auto& c) {
  Inputs(io, c.force, c.speed, c.surfaces, c.inlet_temperature, c.allowable_pressure, c.incline);
}

void Fields(auto& io, Is<FluidResults> auto& r) {
  Outputs(io, r.min_film, r.recommended_clearance, r.max_temperature, r.mean_temperature, r.friction_power,
          r.oil_flow);
}

void Fields(auto& io, Is<SemiFluidResults> auto& r) {
  Outputs(io, r.friction, r.relative_clearance, r.liner_diameter, r.mean_temperature, r.mean_pressure);
}

// The critical film is not stored; CompleteResults works it out again from the geometry.
void Fields(auto& io, Is<ThrustResults> auto& r) {
  Outputs(io, r.slope_angle, r.mean_temperature, r.min_film, r.oil_flow, r.horizontal_angle,
          r.inclined_angle);
}

// The oil section opens with 16 bytes: the mode and a cut-off copy of the two values that follow in full.
void OilPreamble(ByteReader& io, OilData& oil) {
  io.U16(oil.mode);
  io.Zeros(14);
}

// The mode takes 2 bytes and the heat capacity 8, so only the first 6 bytes of the density fit
// into the 16.
void OilPreamble(ByteWriter& io, const OilData& oil) {
  ByteWriter whole;
  whole.U16(oil.mode);
  Outputs(whole, oil.heat_capacity, oil.density);
  io.Raw(std::span(whole.Data()).first(16));
}

// The brand is stored in place of the two lowest bytes of the first temperature.
constexpr std::uint64_t kBrandBits = 0xFFFF;

// The temperature comes back with its 16 lowest bits zero. That costs next to nothing: at 40
// degrees they amount to less than 0.000000001 degrees.
void BrandField(ByteReader& io, OilData& oil) {
  double stored = 0;
  io.FiniteF64(stored);
  const auto bits = std::bit_cast<std::uint64_t>(stored);
  oil.brand = static_cast<int>(bits & kBrandBits);
  oil.temperature_1 = std::bit_cast<double>(bits & ~kBrandBits);
  io.Require(IsOilBrand(oil.brand));
}

// The temperature's own low bits are cleared first, or they would mix with the brand. The brand
// must lie within 0 to 65535, since other values would reach into the bits kept for the
// temperature.
void BrandField(ByteWriter& io, const OilData& oil) {
  io.F64(std::bit_cast<double>((std::bit_cast<std::uint64_t>(oil.temperature_1) & ~kBrandBits) | oil.brand));
}

// The preamble has to come first: it reads the mode that decides which fields follow. A brand oil
// stores one temperature and viscosity, a two-point oil both pairs, and another mode fails the
// requirement.
void Fields(auto& io, Is<OilData> auto& oil) {
  OilPreamble(io, oil);
  Inputs(io, oil.heat_capacity, oil.density);
  if (oil.mode == OilMode::kBrand) {
    BrandField(io, oil);
    Inputs(io, oil.viscosity_1);
  } else {
    io.Require(oil.mode == OilMode::kTwoPoints);
    Inputs(io, oil.temperature_1, oil.viscosity_1, oil.temperature_2, oil.viscosity_2);
  }
}

// The flags in `document.has` must be set before this runs, in reading too, since they alone tell
// which sections are present.
void Sections(auto& io, auto& document) {
  VisitBearing(document, [&](auto& bearing) {
    if (document.has.geometry) Fields(io, bearing.geometry);
    if (document.has.conditions) Fields(io, bearing.conditions);
    if (document.has.oil) Fields(io, document.oil);
    if (document.has.results) Fields(io, bearing.results);
  });
  // The samples follow the results without a count, so their number is part of the format. A
  // semi-fluid bearing stores none.
  if (!document.has.results || document.kind == BearingKind::kSemiFluid) return;
  for (auto& sample : document.samples) io.F64(sample);
}

// Geometry and oil alone give 1 + 4 = 5, which FlagsOf turns back into the same two flags.
int FlagsWord(const InputFlags& has) {
  return has.geometry * kGeometryFlag + has.conditions * kConditionsFlag + has.oil * kOilFlag +
         has.results * kResultsFlag;
}

InputFlags FlagsOf(int word) {
  const auto has = [word](SectionFlag flag) { return (word & flag) != 0; };
  // Filled by position, so this order must match the members of InputFlags.
  return {has(kGeometryFlag), has(kConditionsFlag), has(kOilFlag), has(kResultsFlag)};
}

// Fills in the critical films, which the archive leaves out, before testing the results. If a
// result or the variance of the samples is not finite, the results flag is dropped and the
// document still loads with its input.
void CompleteResults(Document& document) {
  document.fluid.results.critical_film = CriticalFilm(document.fluid.geometry);
  document.thrust.results.critical_film = CriticalFilm(document.thrust.geometry);
  VisitBearing(document, [&](const auto& bearing) {
    document.has.results = IsFinite(bearing.results) && std::isfinite(Variance(document.samples));
  });
}

}  // namespace

Bytes WriteBearingArchive(const Document& document) {
  ByteWriter io;
  io.Magic(kMagic);
  io.U16(FlagsWord(document.has));
  io.U16(document.kind);
  Sections(io, document);
  return io.Data();
}

// Returns kForeign for a wrong magic, kDamaged for a broken structure and kRefused for values that
// fail the input checks; only the last sets `refusal`, which may be null. Except on kRead,
// `document` stays as it was.
ReadStatus ReadBearingArchive(std::span<const std::uint8_t> data, Document& document, std::string* refusal) {
  ByteReader io(data);
  io.Magic(kMagic);
  if (!io.Ok()) return ReadStatus::kForeign;

  int flags = 0;
  BearingKind kind{};
  io.U16(flags);
  io.U16(kind);
  // A flags word above 15 would carry bits that stand for no section.
  io.Require(flags <= kAllFlags && kind >= BearingKind::kFluid && kind <= BearingKind::kThrust);

  Document loaded = document;
  ResetInputs(loaded, kind);
  // Set after the reset and before Sections, which goes by these flags.
  loaded.has = FlagsOf(flags);
  Sections(io, loaded);
  // Must precede the input check, which would otherwise judge fields that were not properly read.
  if (!io.Ok()) return ReadStatus::kDamaged;
  // The program writes only what its dialogs accept, and results only beside the whole input they came from.
  if (const InputCheck error = CheckDocumentInput(loaded)) {
    if (refusal)
      *refusal = Text(Str::kInFile) + (error->value.empty() ? "" : error->value + "; ") + error->text;
    return ReadStatus::kRefused;
  }
  // Results need the whole input beside them, so a file with results but a missing input section
  // counts as damaged.
  if (loaded.has.results && !loaded.CanCalculate()) return ReadStatus::kDamaged;

  if (loaded.has.results) CompleteResults(loaded);
  document = loaded;
  return ReadStatus::kRead;
}

}  // namespace kalvo::bearing
