#include "dates/calendar.h"

#include <cstddef>

#include "dates/months.h"

namespace stirps {

namespace {

// Division rounding towards minus infinity, so that years below zero fall
// into the right century and 400-year cycle.
long long FloorDiv(long long a, long long b) {
  const long long q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days of the year before the first of the month, February taken as 28.
int DaysBeforeMonth(int month) {
  int days = 0;
  for (int m = 1; m < month; ++m) days += MonthLength(m, 1);  // year 1 is a common year
  return days;
}

}  // namespace

int februaryDays(long long year) {
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  return leap ? 29 : 28;
}

int MonthLength(int month, long long year) {
  return month == 2 ? februaryDays(year) : kMonthDays[static_cast<std::size_t>(month - 1)];
}

long long CountWeekdayDays(long long day, int month, long long year) {
  long long dayOfYear = day - 1 + DaysBeforeMonth(month);
  // The year's own leap day is counted with the year below, so January and
  // February of a leap year give one back.
  if (month <= 2 && februaryDays(year) == 29) --dayOfYear;
  const long long centuries = FloorDiv(year, 100);
  const long long yearInCentury = year - 100 * centuries;  // 0..99
  // 365 days a year plus a leap day for each 4th year up to this one
  // (floor of 365.25 per year, done in whole numbers).
  const long long yearsDays = 365 * yearInCentury + yearInCentury / 4;
  return 36524 * centuries + yearsDays + dayOfYear + (FloorDiv(year, 400) - 4);
}

int WeekdayIndexOf(long long dayCount) { return static_cast<int>(dayCount - 7 * FloorDiv(dayCount, 7)) + 1; }

}  // namespace stirps
