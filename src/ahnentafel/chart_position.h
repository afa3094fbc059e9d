// Where an ahnentafel number stands on a set of linked five-generation
// ancestor charts. Chart 1 holds Nos. 1 to 31; each person in the last
// column of a chart (positions 16 to 31) goes on as position 1 of a chart of
// his or her own, and charts are numbered in the order of their first
// persons' ahnentafel numbers. Plain inputs and facts, in double precision
// so that the whole range up to 16^6 - 1 stays exact.
#pragma once

namespace stirps {

inline constexpr double kChartBase = 16;  // the persons in a chart's last column
// 16^6 - 1 = 16777215, the last number of generation 24.
inline constexpr double kHighestChartEntry =
    kChartBase * kChartBase * kChartBase * kChartBase * kChartBase * kChartBase - 1;

// In range 1 to 16777215 and whole.
bool IsAcceptedChartEntry(double number);

struct ChartPlace {
  double chartNo = 0;
  double positionNo = 0;
  // The second place of a person who begins a chart: his or her place in
  // the last column of an earlier chart. 0 when there is none.
  double previousChartNo = 0;
  double previousPositionNo = 0;
};

// For an accepted entry.
ChartPlace ChartPlaceOf(double number);

}  // namespace stirps
