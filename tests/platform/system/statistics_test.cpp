// Statistics, random numbers and axis ticks.
#include "platform/system/statistics.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "platform/system/axis_ticks.h"
#include "platform/system/random.h"
#include "platform/system/text.h"

namespace kalvo {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::Lt;

TEST(Statistics, VarianceIsUnbiasedAndSurvivesALargeOffset) {
  const double values[] = {1e9 + 4, 1e9 + 7, 1e9 + 13, 1e9 + 16};
  EXPECT_EQ(Mean(values), 1e9 + 10);
  EXPECT_EQ(Variance(values), 30);
  EXPECT_EQ(Variance(std::span(values).first(1)), 0);
}

TEST(Statistics, HistogramCountsEveryValueOnce) {
  EXPECT_THAT(MakeHistogram(std::vector<double>{4, 0, 1, 0.9, 3.5}, 4).counts, ElementsAre(2, 1, 0, 2));
  EXPECT_THAT(MakeHistogram(std::vector{7.0, 7.0}, 3).counts, ElementsAre(0, 2, 0));
}

TEST(RandomSequence, IsUniformAroundZero) {
  RandomSequence random(1, 2);
  std::vector<double> values(10000);
  for (double& value : values) value = random.NextCentred();
  EXPECT_NEAR(Mean(values), 0, 0.01);
  EXPECT_NEAR(Variance(values), 1.0 / 12, 0.003);
  EXPECT_THAT(MakeHistogram(values, 10).counts, Each(AllOf(Gt(900), Lt(1100))));
}

TEST(AxisTicks, CoverTheRangeInRoundSteps) {
  const struct {
    double start, end;
    int limit;
    double first, step;
    int count;
  } cases[] = {{0, 100, 20, 0, 10, 12},    {15, 115, 20, 10, 10, 12}, {-3.2, 3.1, 9, -4, 1, 9},
               {0, 0.21, 20, 0, 0.02, 12}, {5, 5, 20, 0, 0, 0},       {0, INFINITY, 20, 0, 0, 0}};
  for (const auto& c : cases) {
    const AxisTicks ticks = ComputeAxisTicks(c.start, c.end, c.limit);
    EXPECT_DOUBLE_EQ(ticks.first, c.first) << c.end;
    EXPECT_DOUBLE_EQ(ticks.step, c.step) << c.end;
    EXPECT_EQ(ticks.count, c.count) << c.end;
  }
}

TEST(AxisTicks, APowerOfTenHasTheSmallestMantissa) {
  EXPECT_DOUBLE_EQ(SplitDecimal(1000).mantissa, 0.1);
  EXPECT_EQ(SplitDecimal(1000).exponent, 4);
}

// Each label reads back as its tick, and all labels of an axis are plain or all have an exponent and
// the same digits after the point: a graph of 0 to 0.000325 must not show 7.5e-05 beside 0.000325.
TEST(AxisTicks, LabelsOfOneAxisShareOneNotation) {
  const struct {
    double start, end;
  } ranges[] = {{0, 0.000325}, {-1.2e-4, 0}, {0, 1.1e-4}, {-0.06, 0.1},
                {0, 2.3e7},    {3e-9, 8e-9}, {0, 100},    {1000.0001, 1000.0003}};
  for (const auto& range : ranges) {
    const AxisTicks ticks = ComputeAxisTicks(range.start, range.end, 14);
    const std::vector<std::string> labels = AxisTickLabels(ticks);
    ASSERT_EQ(std::ssize(labels), ticks.count);
    std::set<std::string::size_type> notations;  // the place of the exponent's "e", or npos
    std::string shown;
    for (int i = 0; i < ticks.count; ++i) {
      EXPECT_NEAR(ParseNumber(labels[i]).value_or(NAN), ticks.At(i), 1e-6 * ticks.step) << labels[i];
      const std::string& label = labels[i];
      notations.insert(label.find('e') == std::string::npos ? label.npos : label.find('e') - label.find('.'));
      shown += label + " ";
    }
    EXPECT_EQ(notations.size(), 1u) << shown;
  }
  // Plain labels are those of "%g", and the sum of the steps leaves no residue at zero.
  EXPECT_THAT(AxisTickLabels({.first = -0.3, .last = 0.3, .step = 0.1, .count = 7}),
              ElementsAre("-0.3", "-0.2", "-0.1", "0", "0.1", "0.2", "0.3"));
  EXPECT_THAT(AxisTickLabels({.first = 0, .last = 1e-4, .step = 2.5e-5, .count = 5}),
              ElementsAre("0.0e+00", "2.5e-05", "5.0e-05", "7.5e-05", "1.0e-04"));
}

}  // namespace
}  // namespace kalvo
