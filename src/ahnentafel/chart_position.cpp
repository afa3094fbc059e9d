#include "ahnentafel/chart_position.h"

#include <array>
#include <cmath>

#include "text/readings.h"

namespace stirps {

namespace {

// 16^0 to 16^6.
constexpr std::array<double, 7> kPowers = {1, 16, 256, 4096, 65536, 1048576, 16777216};

// Chart-start persons are No. 1 and the numbers of generations 5, 9, 13,
// 17 and 21, i.e. 16^k <= n < 2 x 16^k.
bool StartsAChart(double n) {
  for (std::size_t k = 1; k <= 5; ++k) {
    if (n >= kPowers[k] && n < 2 * kPowers[k]) return true;
  }
  return false;
}

// The chart whose first person is n (n a chart-start person from No. 16 on):
// the charts of all earlier generations of first persons, then n's rank
// within its own.
double ChartOfFirstPerson(double n) {
  std::size_t k = 4;
  while (k > 0 && !(n > kPowers[k + 1] - 1)) --k;
  double earlier = 0;
  for (std::size_t i = 0; i <= k; ++i) earlier += kPowers[i];
  return 1 + earlier + (n - kPowers[k + 1]);
}

}  // namespace

bool IsAcceptedChartEntry(double number) {
  return IsWholeNumber(number) && number >= 1 && number <= kHighestChartEntry;
}

ChartPlace ChartPlaceOf(double number) {
  ChartPlace place;
  if (number < kChartBase) {
    place.chartNo = 1;
    place.positionNo = number;
    return place;
  }
  // Step back towards the subject until a chart-start person is reached,
  // keeping the binary digits that were dropped on the way (at most 3).
  std::array<int, 10> removedDigits{};
  std::size_t removed = 0;
  double n = number;
  while (!StartsAChart(n)) {
    // An accepted entry drops at most 3; the bound only guards other callers.
    if (removed < removedDigits.size()) removedDigits[removed++] = std::fmod(n, 2) == 0 ? 0 : 1;
    n = std::floor(n / 2);
  }
  place.chartNo = ChartOfFirstPerson(n);
  place.positionNo = 1;
  for (std::size_t i = removed; i > 0; --i) place.positionNo = 2 * place.positionNo + removedDigits[i - 1];

  if (removed == 0) {
    const double x = 1 + (place.chartNo - 2) / kChartBase;
    place.previousChartNo = std::floor(x);
    place.previousPositionNo = kChartBase + kChartBase * (x - place.previousChartNo);
  }
  return place;
}

}  // namespace stirps
