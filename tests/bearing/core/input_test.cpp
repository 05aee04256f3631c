// The range checks and the listing of the input.
#include <gmock/gmock.h>

#include "bearing/model/input_checks.h"
#include "bearing/model/listing.h"
#include "tests/bearing/reference_cases.h"

namespace kalvo::bearing {
namespace {

using testing::StartsWith;

TEST(InputChecks, RangeMessageNamesTheFieldAndItsBounds) {
  // Both values are the bounds themselves, so the range excludes its ends.
  for (double diameter : {0.0, 1e7}) {
    const InputCheck error = CheckInput(SemiFluidGeometry{diameter, 60});
    ASSERT_TRUE(error);
    // The whole message is compared exactly: the doubled spaces, the trailing ones and the bound
    // printed as 1e+07 are all part of it.
    EXPECT_EQ(error->text, "Диаметер вала  должeн лежать между  0   и  1e+07  ");
  }
}

TEST(InputChecks, InclineLiesStrictlyBetweenItsBounds) {
  ThrustConditions conditions = ThrustCase().thrust.conditions;
  conditions.incline = 1.5;
  EXPECT_FALSE(CheckInput(conditions));
  conditions.incline = 1;
  ASSERT_TRUE(CheckInput(conditions));
  EXPECT_EQ(CheckInput(conditions)->text,
            "Коэффициент наклонной плоскости  должeн лежать между  1   и  100  ");
}

// Each row spoils one value of a valid document, and both the start of the message and the field
// number must point at that value. Several rows sit on a limit, such as the contact angle 360 or
// the incline 1. The 2.5 surfaces lie inside 0 to 100 but are not whole, and get the same range
// message. In the oil rows equal viscosities and equal temperatures are refused, each with its own
// field.
TEST(InputChecks, FindTheFieldAtFault) {
  const struct {
    Document document;
    void (*spoil)(Document&);
    const char* text;
    int field;
  } cases[] = {
      {FluidCase(), [](Document& d) { d.fluid.geometry.shaft_non_cylindricity = 1; },
       "Не-цилиндричность вала  должна", 4},
      {FluidCase(), [](Document& d) { d.fluid.conditions.contact_angle = 360; }, "Угол контакта масла", 0},
      {SemiFluidCase(), [](Document& d) { d.semi_fluid.conditions.clearance = 100; }, "Радиальный зазор", 0},
      {ThrustCase(), [](Document& d) { d.thrust.conditions.incline = 1; }, "Коэффициент наклонной", 5},
      {ThrustCase(), [](Document& d) { d.thrust.conditions.surfaces = 0; }, "Число плоскостей  должно", 3},
      {ThrustCase(), [](Document& d) { d.thrust.conditions.surfaces = 2.5; },
       "Число плоскостей  должно лежать между  0   и  100  ", 3},
      {ThrustCase(), [](Document& d) { d.thrust.geometry.shaft_roughness = 321; },
       "Чистота поверхности вала  должна", 5},
      {ThrustCase(), [](Document& d) { d.thrust.geometry.support_roughness = 0; },
       "Чистотa поверхности опоры", 6},
      {ThrustCase(), [](Document& d) { d.thrust.geometry.outer_diameter = 100; }, "Внешний диаметр должен",
       0},
      {ThrustCase(), [](Document& d) { d.oil = {OilMode::kTwoPoints, 0, 20, 0.1, 60, 0.1, 1, 1}; },
       "Вязкость 1 должна", 3},
      {ThrustCase(), [](Document& d) { d.oil = {OilMode::kTwoPoints, 0, 60, 0.2, 60, 0.1, 1, 1}; },
       "Температура 2 должна", 5},
  };
  // The binding copies the row, so spoiling the document leaves the const table as it was.
  for (auto [document, spoil, text, field] : cases) {
    // The unspoiled document must pass first; otherwise the error found below could come from
    // something other than the spoiled value.
    EXPECT_FALSE(CheckDocumentInput(document));
    spoil(document);
    const InputCheck error = CheckDocumentInput(document);
    // Stops here when nothing was found, since the next lines dereference the error.
    ASSERT_TRUE(error) << text;
    EXPECT_THAT(error->text, StartsWith(text));
    EXPECT_EQ(error->field, field) << text;
  }
}

TEST(Document, NewKindDiscardsAllButTheSupplyZone) {
  Document document = FluidCase();
  // The kind is the one the document already has: choosing it again still clears the flags,
  // empties the oil and puts the contact angle back to 120.
  ResetInputs(document, BearingKind::kFluid);
  EXPECT_FALSE(document.has.geometry || document.has.conditions || document.has.oil);
  EXPECT_EQ(document.oil, OilData{});
  EXPECT_EQ(document.fluid.conditions.contact_angle, 120);
  EXPECT_EQ(document.fluid.conditions.supply_zone, SupplyZone::kNonWorking);
}

TEST(Listing, NamesEachRoughnessOfTheThrustBearingByItsSurface) {
  const Listing rows = ListGeometry(ThrustCase());
  // An assertion and not an expectation, because rows[6] would be read out of bounds in a shorter
  // list.
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[5].label, "Чистота поверхности вала , мкм");
  EXPECT_EQ(rows[6].label, "Чистотa поверхности опоры , мкм");
}

TEST(Listing, NamesWhatIsNotGivenOrNotUsed) {
  Document document = FluidCase();
  EXPECT_EQ(ListGeometry(document).back().value, "не определен ");
  EXPECT_EQ(ListOil(document.oil)[2].value, "не используется");
  EXPECT_EQ(ListOil(document.oil)[6].value, "T30");
  // Assigning a fresh record also resets the oil mode, so the two rows change places: the
  // viscosity in row 2 is now shown, rounded from 0.123456 and padded to ten characters, and the
  // brand in row 6 is not used.
  document.oil = {.viscosity_1 = 0.123456};
  EXPECT_EQ(ListOil(document.oil)[2].value, "   0.12346");
  EXPECT_EQ(ListOil(document.oil)[6].value, "не используется");
}

}  // namespace
}  // namespace kalvo::bearing
