/*
 * Judges typed numbers and month names for the prompts, with no screen work of its own. The
 * numeric rules, other than DayFitsMonth, go through one test for a whole number within inclusive
 * bounds.
 */
#include "dates/date_rules.h"

#include "dates/months.h"
#include "text/readings.h"

namespace stirps {

namespace {

bool WholeBetween(double value, double low, double high) {
  return IsWholeNumber(value) && value >= low && value <= high;
}

}  // namespace

bool DayAccepted(double day) { return WholeBetween(day, 1, 31); }

bool DayFitsMonth(double day, int month) {
  constexpr int kLeapFebruary = 29;
  // The month must already be 1 to 12, as it is used as an index: April reads element 3, which is
  // 30, so day 31 fails.
  return day <= (month == 2 ? kLeapFebruary : kMonthDays[static_cast<std::size_t>(month - 1)]);
}

bool YearAccepted(double year) { return WholeBetween(year, 1000, 9999); }

bool AgeYearsAccepted(double years) { return WholeBetween(years, 0, kMaxAgeYears); }

bool AgeMonthsAccepted(double months) { return WholeBetween(months, 0, 11); }

bool AgeDaysAccepted(double days) { return WholeBetween(days, 0, 30); }

int MonthFromEntry(std::string_view text, const std::array<std::string, 13>& monthName) {
  if (text.size() < 3) return 0;
  std::string key(text.substr(0, 3));
  if (key[0] >= 'a' && key[0] <= 'z') key[0] = static_cast<char>(key[0] - 'a' + 'A');
  for (std::size_t i = 1; i < 3; ++i) {
    if (key[i] >= 'A' && key[i] <= 'Z') key[i] = static_cast<char>(key[i] - 'A' + 'a');
  }
  // Element 0 is not a month and is passed over. Only three letters count, so "sept" and
  // "September" both become "Sep" and give 9.
  for (int m = 1; m <= 12; ++m) {
    if (monthName[static_cast<std::size_t>(m)].substr(0, 3) == key) return m;
  }
  return 0;
}

}  // namespace stirps
