// Twelve operating points of the radial bearing with fluid friction, typed into the dialogs and read from
// the result dialog and the printout, against a model of the design tables written here from their rules:
// between the rows and the columns linearly, below the first row by the curves of the short bearing, of
// the flow and of Petroff, below the first L/d column by its first step, and above L/d 1.5 as at 1.5.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "bearing/calc/design_tables.h"
#include "platform/system/text.h"
#include "tests/bearing/program/program_fixture.h"

namespace kalvo::bearing {
namespace {

using std::numbers::pi;
using testing::HasSubstr;

constexpr char kExtrapolated[] =
    "Отношение длины к диаметру лежит вне пределов 0.5 - 1.5, результаты экстраполированы.";
constexpr char kHeldAtTheLongest[] =
    "Отношение длины к диаметру больше 1.5, подшипник рассчитан по таблицам для L/d 1.5.";

// --- The model. Its axes are those of the tables as the design data list them.

constexpr double kRowEccentricity[14] = {0.3, 0.4,  0.5, 0.6,   0.65, 0.7,   0.75,
                                         0.8, 0.85, 0.9, 0.925, 0.95, 0.975, 0.99};
constexpr double kLoadColumns[10] = {0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.5};
constexpr double kFlowColumns[10] = {0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.5};
constexpr double kFrictionColumns[5] = {0.5, 0.8, 1.0, 1.2, 1.5};
constexpr double kEndFlowColumns[12] = {0.3, 0.4, 0.5, 0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 0.975};

int TableOf(double arc) { return arc > 180 ? 0 : arc > 150 ? 1 : arc > 120 ? 2 : 3; }

// The left end of the step of `grid` that holds x, the first or the last step beyond the ends, and the
// share of that step at x.
std::pair<int, double> StepOf(std::span<const double> grid, double x) {
  int i = 0;
  while (i + 2 < std::ssize(grid) && x >= grid[i + 1]) ++i;
  return {i, (x - grid[i]) / (grid[i + 1] - grid[i])};
}

double Between(double a, double b, double share) { return (1 - share) * a + share * b; }

// The load number of the short bearing, up to a factor: e sqrt(pi^2 (1 - e^2) + 16 e^2) / (1 - e^2)^2.
double ShortBearing(double e) {
  return e * std::sqrt(pi * pi * (1 - e * e) + 16 * e * e) / std::pow(1 - e * e, 2);
}

// In one L/d column of a load table.
double ColumnEccentricity(const double (&loads)[14][10], int column, double load_number) {
  const double first = loads[0][column];
  if (load_number < first) {
    // Newton's steps on the short-bearing curve that passes through the first row.
    const double target = ShortBearing(0.3) * load_number / first;
    double e = target / pi;
    for (int step = 0; step < 40; ++step) {
      const double h = 1e-7;
      const double slope = (ShortBearing(e + h) - ShortBearing(e - h)) / (2 * h);
      e -= (ShortBearing(e) - target) / slope;
    }
    return e;
  }
  if (load_number >= loads[13][column]) return 0.99;
  int row = 0;
  while (load_number >= loads[row + 1][column]) ++row;
  return Between(kRowEccentricity[row], kRowEccentricity[row + 1],
                 (load_number - loads[row][column]) / (loads[row + 1][column] - loads[row][column]));
}

double ModelEccentricity(double load_number, double ratio, double arc) {
  const auto& loads = kLoadNumbers[TableOf(arc)];
  const auto [column, share] = StepOf(kLoadColumns, ratio);
  const double e = Between(ColumnEccentricity(loads, column, load_number),
                           ColumnEccentricity(loads, column + 1, load_number), share);
  return std::clamp(e, 0.0, 0.99);
}

// A coefficient at the eccentricity e in one column: below 0.3 by `below(first row, second row, e)`, and
// from 0.975 on the last row's.
template <size_t kColumns>
double ColumnCoefficient(const double (&table)[13][kColumns], int column, double e, auto below) {
  if (e < 0.3) return below(table[0][column], table[1][column], e);
  if (e >= 0.975) return table[12][column];
  const auto [row, share] = StepOf(std::span(kRowEccentricity, 13), e);
  return Between(table[row][column], table[row + 1][column], share);
}

template <size_t kColumns>
double ModelCoefficient(const double (&table)[13][kColumns], std::span<const double> columns, double ratio,
                        double e, auto below) {
  const auto [column, share] = StepOf(columns, ratio);
  return Between(ColumnCoefficient(table, column, e, below), ColumnCoefficient(table, column + 1, e, below),
                 share);
}

// q / e = alpha + beta e^2 through the rows 0.3 and 0.4.
double FlowBelow(double q3, double q4, double e) {
  const double beta = (q4 / 0.4 - q3 / 0.3) / (0.4 * 0.4 - 0.3 * 0.3);
  const double alpha = q3 / 0.3 - beta * 0.3 * 0.3;
  return e * (alpha + beta * e * e);
}

// Petroff's change from the row 0.3.
double FrictionBelow(double k3, double, double e) {
  return k3 + pi * (1 / std::sqrt(1 - e * e) - 1 / std::sqrt(0.91));
}

double EndFlow(double arc, double e) {
  const auto& row = kEndFlowCoefficients[arc > 150 ? 0 : arc > 120 ? 1 : 2];
  if (e <= 0.3) return row[0];
  if (e >= 0.975) return row[11];
  const auto [column, share] = StepOf(kEndFlowColumns, e);
  return Between(row[column], row[column + 1], share);
}

struct Case {
  const char* name;
  double d, length, force, speed, arc, clearance;  // mm, N, rpm, degrees
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The oil of every case: 0.04 Pa s at 40 degrees and 0.009 at 80, 1950 J/(kg degree), 870 kg/m^3; fed
// at 45 degrees and 1 Pa into the unloaded zone.
constexpr double kHeatCapacity = 1950, kDensity = 870, kInlet = 45, kSupply = 1;

double Viscosity(double t) { return 0.04 * std::pow(0.009 / 0.04, (t - 40) / (80 - 40)); }

struct Figures {
  double film, mean_temperature, power, flow;
};

Figures Model(const Case& c) {
  const double d = c.d / 1000, length = c.length / 1000, gap = c.clearance / 1000;
  const double psi = 2 * gap / d, omega = pi * c.speed / 30, ratio = std::min(c.length / c.d, 1.5);
  struct {
    double mu, load_number, e, q, k, mean;
  } pass{};
  double t = kInlet, mean = 300;
  while (mean > t) {
    pass.mu = Viscosity(t);
    pass.load_number = c.force * psi * psi / (length * d * omega * pass.mu);
    pass.e = ModelEccentricity(pass.load_number, ratio, c.arc);
    pass.q = std::max(
        0.0, ModelCoefficient(kFlowCoefficients[TableOf(c.arc)], kFlowColumns, ratio, pass.e, FlowBelow));
    pass.k = ModelCoefficient(kFrictionCoefficients[TableOf(c.arc)], kFrictionColumns, ratio, pass.e,
                              FrictionBelow);
    const double a = 0.25 * (1 - pass.e);
    const double s = 0.375 / gap * std::sqrt(pass.mu / (kDensity * omega));
    const double rise = pass.k * omega * pass.mu / (kHeatCapacity * kDensity * psi * psi * pass.q);
    const double entry = kInlet + (s >= a ? rise * a / pass.q : rise * s / (pass.q + a - s));
    mean = pass.mean = entry + rise / 2;
    t += 1;
  }
  // The supply pressure drives 4 t c^3 ps / mu through the gap.
  const double supply_flow = 4 * EndFlow(c.arc, pass.e) * std::pow(gap, 3) * kSupply / pass.mu;
  return {.film = c.clearance * (1 - pass.e),
          .mean_temperature = pass.mean,
          .power = 0.001 * pass.k * omega * omega * d * d * length * pass.mu / (2 * psi),
          .flow = 0.5 * psi * omega * length * d * d * pass.q + supply_flow};
}

TEST(DesignTableModel, GivesTheFilmsOfTheOutsideCheck) {
  EXPECT_NEAR(Model({"P08", 100, 130, 44000, 1000, 180, 0.08}).film, 0.01233, 5e-6);
  EXPECT_NEAR(Model({"P06", 120, 120, 1100, 1500, 150, 0.1}).film, 0.0788, 5e-5);
}

// --- The program.

class LisbrokTables : public Lisbrok, public testing::WithParamInterface<Case> {
 protected:
  void EnterCase(const Case& c) {
    const auto typed = [](double value) { return Format("%.10g", value); };
    ChooseKind(kFluidRadio);
    driver.Menu(kGeometryMenu);
    driver.Press(kMoreButton);
    driver.Fill(kFirstEdit, typed(c.clearance));
    driver.Press(kOk);
    for (const auto& [id, text] : {std::pair{0, typed(c.d)},
                                   {1, typed(c.length)},
                                   {2, "0.4"},
                                   {3, "0.8"},
                                   {4, "0.001"},
                                   {5, "0.001"}}) {
      driver.Fill(kFirstEdit + id, text);
    }
    driver.Press(kOk);
    driver.Menu(kConditionsMenu);
    driver.Press(kMoreButton);
    driver.Fill(kFirstEdit, typed(c.arc));
    driver.Press(kOk);
    for (const auto& [id, text] :
         {std::pair{0, typed(c.force)}, {1, typed(c.speed)}, {2, typed(kInlet)}, {3, typed(kSupply)}}) {
      driver.Fill(kFirstEdit + id, text);
    }
    driver.Press(kOk);
    driver.Menu(kOilMenu);
    driver.Press(kTwoPointsRadio);
    driver.Press(kNonWorkingZoneRadio);
    Enter({"1950", "870", "0.04", "0.009", "40", "80"});
  }
};

TEST_P(LisbrokTables, ReadsBetweenTheRowsAndWarnsOutsideTheColumns) {
  const Case& c = GetParam();
  const double ratio = c.length / c.d;
  const std::string warning = ratio < 0.5 ? kExtrapolated : ratio > 1.5 ? kHeldAtTheLongest : "";
  EnterCase(c);
  driver.Menu("Расчет");
  std::vector<std::string> warnings;
  while (!driver.Message().empty()) warnings.push_back(driver.TakeMessage());
  EXPECT_EQ(warnings, warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{warning});

  const Figures model = Model(c);
  driver.Menu("Результаты");
  driver.Screenshot(std::string("lisbrok-tables-") + c.name);
  EXPECT_NEAR(driver.Number(kFluidFilmValue) / model.film, 1, 0.01);
  EXPECT_NEAR(driver.Number(kMeanTemperatureValue), model.mean_temperature, 0.3);
  EXPECT_NEAR(driver.Number(kFrictionPowerValue) / model.power, 1, 0.02);
  EXPECT_NEAR(driver.Number(kOilFlowValue) / model.flow, 1, 0.02);
  const auto shows = [&](const std::string& texts, const char* text) {
    return texts.find(text) != std::string::npos;
  };
  for (const char* text : {kExtrapolated, kHeldAtTheLongest}) {
    EXPECT_EQ(shows(driver.Texts(), text), text == warning) << text;
  }
  driver.Press(kOk);

  const std::string page = PrintedPage(std::string("lisbrok-tables-") + c.name);
  EXPECT_THAT(page, HasSubstr(Format("%.5g", Current().fluid.results.min_film)));
  for (const char* text : {kExtrapolated, kHeldAtTheLongest}) EXPECT_EQ(shows(page, text), text == warning);
}

const Case kCases[] = {
    {"P01", 100, 50, 290, 1500, 359.9, 0.08},   {"P02", 100, 50, 9500, 500, 120, 0.08},
    {"P03", 50, 35, 1800, 2000, 180, 0.04},     {"P04", 50, 40, 12000, 3000, 359.9, 0.04},
    {"P05", 120, 120, 93000, 1000, 359.9, 0.1}, {"P06", 120, 120, 1100, 1500, 150, 0.1},
    {"P07", 80, 80, 290, 1000, 120, 0.08},      {"P08", 100, 130, 44000, 1000, 180, 0.08},
    {"P09", 60, 78, 6000, 3000, 359.9, 0.05},   {"P10", 80, 120, 13000, 1500, 150, 0.06},
    {"P11", 100, 30, 890, 2000, 359.9, 0.08},   {"P12", 50, 100, 5300, 1500, 180, 0.04},
};
INSTANTIATE_TEST_SUITE_P(Cases, LisbrokTables, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvo::bearing
