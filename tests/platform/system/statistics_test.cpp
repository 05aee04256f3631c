// Statistics, random numbers and axis ticks.
#include "platform/system/statistics.h"

#include <gmock/gmock.h>

#include <cmath>

#include "platform/system/axis_ticks.h"
#include "platform/system/random.h"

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

}  // namespace
}  // namespace kalvo
