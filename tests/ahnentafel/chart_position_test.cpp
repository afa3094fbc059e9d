// Chart number and position of an ahnentafel number on linked
// five-generation charts, as a pure function, and the sentences that say it.
#include "ahnentafel/chart_position.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "ahnentafel/chart_position_text.h"

namespace stirps {
namespace {

struct ChartExample {
  double number;
  std::vector<std::string> sentences;  // without the first when it is not given
  bool withFirstSentence;
};

class ChartExamples : public ::testing::TestWithParam<ChartExample> {};

TEST_P(ChartExamples, GiveTheirPlaces) {
  const ChartExample& e = GetParam();
  ASSERT_TRUE(IsAcceptedChartEntry(e.number));
  std::vector<std::string> sentences = ChartPlaceSentences(e.number, ChartPlaceOf(e.number));
  if (!e.withFirstSentence) sentences.erase(sentences.begin());
  EXPECT_EQ(sentences, e.sentences);
}

INSTANTIATE_TEST_SUITE_P(
    AllOfThem, ChartExamples,
    ::testing::Values(
        ChartExample{5, {"No. 5 is located:", "On Chart No. 1 at Postion No. 5"}, true},
        ChartExample{
            16, {"No. 16 is located:", "On Chart No. 2 at Postion No. 1", "On Chart No. 1 at Postion No. 16"}, true},
        ChartExample{27, {"On Chart No. 13 at Postion No. 1", "On Chart No. 1 at Postion No. 27"}, false},
        ChartExample{32, {"On Chart No. 2 at Postion No. 2"}, false},
        ChartExample{100, {"On Chart No. 11 at Postion No. 4"}, false},
        ChartExample{255, {"On Chart No. 17 at Postion No. 15"}, false},
        ChartExample{256, {"On Chart No. 18 at Postion No. 1", "On Chart No. 2 at Postion No. 16"}, false},
        ChartExample{511, {"On Chart No. 273 at Postion No. 1", "On Chart No. 17 at Postion No. 31"}, false},
        ChartExample{1000, {"On Chart No. 262 at Postion No. 2"}, false},
        ChartExample{8191, {"On Chart No. 4369 at Postion No. 1", "On Chart No. 273 at Postion No. 31"}, false},
        ChartExample{1048576, {"On Chart No. 69906 at Postion No. 1", "On Chart No. 4370 at Postion No. 16"}, false},
        ChartExample{16777215, {"No. 16777215 is located:", "On Chart No. 1118481 at Postion No. 15"}, true},
        ChartExample{1, {"No. 1 is located:", "On Chart No. 1 at Postion No. 1"}, true},
        ChartExample{15, {"On Chart No. 1 at Postion No. 15"}, false}));

TEST(ChartEntries, RangeAndFractions) {
  EXPECT_FALSE(IsAcceptedChartEntry(0));
  EXPECT_TRUE(IsAcceptedChartEntry(1));
  EXPECT_TRUE(IsAcceptedChartEntry(16777215));
  EXPECT_FALSE(IsAcceptedChartEntry(16777216));
  EXPECT_FALSE(IsAcceptedChartEntry(-5));
  EXPECT_FALSE(IsAcceptedChartEntry(27.5));
  EXPECT_FALSE(IsAcceptedChartEntry(16777214.5));  // a fraction that single precision would lose
}

// The first person of each chart, counted the way the charts are numbered:
// chart 1 begins with No. 1, then one chart per first person, generation of
// first persons after generation (16 of them, then 256, 4096, ...).
std::uint64_t FirstPersonOfChart(std::uint64_t chart) {
  if (chart == 1) return 1;
  std::uint64_t rank = chart - 2;
  std::uint64_t firstOfGeneration = 16;
  while (rank >= firstOfGeneration) {
    rank -= firstOfGeneration;
    firstOfGeneration *= 16;
  }
  return firstOfGeneration + rank;
}

// Who stands at a position of a chart: positions are an ahnentafel of the
// chart's own, so position p is p's binary digits after the leading 1,
// appended to the first person's number.
std::uint64_t PersonAt(std::uint64_t chart, std::uint64_t position) {
  const int behind = std::bit_width(position) - 1;
  return (FirstPersonOfChart(chart) << behind) + (position - (std::uint64_t{1} << behind));
}

bool IsWhole(double v, double lo, double hi) { return v >= lo && v <= hi && static_cast<std::uint64_t>(v) == v; }

// Every number of the range, placed and then looked up again on the charts.
TEST(ChartPlaces, EveryNumberLeadsBackToItselfOnTheLinkedCharts) {
  long failures = 0;
  std::string firstFailure;
  double lastStartChart = 1;
  for (std::uint64_t n = 1; n <= 16777215; ++n) {
    const ChartPlace place = ChartPlaceOf(static_cast<double>(n));
    bool ok = IsWhole(place.chartNo, 1, 1118481) && IsWhole(place.positionNo, 1, 31) &&
              PersonAt(static_cast<std::uint64_t>(place.chartNo), static_cast<std::uint64_t>(place.positionNo)) == n;
    if (n < 16) {
      ok = ok && place.chartNo == 1 && place.positionNo == static_cast<double>(n) && place.previousChartNo == 0;
    } else if (place.positionNo == 1) {
      // A first person also ends a line of the chart before: there in the last column.
      ok = ok && IsWhole(place.previousChartNo, 1, 69905) && IsWhole(place.previousPositionNo, 16, 31) &&
           PersonAt(static_cast<std::uint64_t>(place.previousChartNo),
                    static_cast<std::uint64_t>(place.previousPositionNo)) == n &&
           place.chartNo == lastStartChart + 1;
      lastStartChart = place.chartNo;
    } else {
      ok = ok && place.positionNo <= 15 && place.previousChartNo == 0;
    }
    if (!ok && failures++ == 0) firstFailure = std::to_string(n);
  }
  EXPECT_EQ(failures, 0) << "first at No. " << firstFailure;
  EXPECT_EQ(lastStartChart, 1118481);
}

}  // namespace
}  // namespace stirps
