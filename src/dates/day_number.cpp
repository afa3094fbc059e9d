#include "dates/day_number.h"

#include <tuple>

#include "dates/calendar.h"
#include "dates/date_answer.h"

namespace stirps {

namespace {

// Both calendars count years from March, so that a leap day ends its year:
// the shared first half of their formulas.
struct MarchCount {
  long long years;  // from March 4801 BC
  long long days;   // before the calendar's own centuries and constant
};

MarchCount CountFromMarch(const CalendarDate& date) {
  const long long a = (14 - date.month) / 12;
  const long long years = date.year + 4800 - a;
  const long long months = date.month + 12 * a - 3;
  return {years, date.day + (153 * months + 2) / 5 + 365 * years + years / 4};
}

long long JulianDayNumber(const CalendarDate& date) { return CountFromMarch(date).days - 32083; }

long long GregorianDayNumber(const CalendarDate& date) {
  const MarchCount count = CountFromMarch(date);
  return count.days - count.years / 100 + count.years / 400 - 32045;
}

// The second half: back from the whole Gregorian centuries since March
// 4801 BC and the days after them (the Julian has no such centuries and
// passes all its days).
CalendarDate DateFromCenturies(long long centuries, long long daysInCentury) {
  const long long e = (4 * daysInCentury + 3) / 1461;
  const long long f = daysInCentury - 1461 * e / 4;
  const long long g = (5 * f + 2) / 153;
  return {f - (153 * g + 2) / 5 + 1, static_cast<int>(g + 3 - 12 * (g / 10)), 100 * centuries + e - 4800 + g / 10};
}

}  // namespace

int CompareDates(const CalendarDate& a, const CalendarDate& b) {
  const auto ka = std::tie(a.year, a.month, a.day);
  const auto kb = std::tie(b.year, b.month, b.day);
  return ka < kb ? -1 : (kb < ka ? 1 : 0);
}

bool InSwedishSpan(const CalendarDate& date) {
  return CompareDates(date, kFirstSwedishDay) >= 0 && CompareDates(date, kLastSwedishDay) <= 0;
}

int MonthLengthIn(Calendar calendar, int month, long long year) {
  if (month != 2) return MonthLength(month, year);
  switch (calendar) {
    case Calendar::Gregorian: return februaryDays(year);
    case Calendar::Swedish:
      // The leap day left out in 1700 was put back as a 30 February.
      if (year == kLastSwedishDay.year) return 30;
      [[fallthrough]];
    case Calendar::Julian: break;
  }
  return year % 4 == 0 ? 29 : 28;
}

long long DayNumberOf(Calendar calendar, const CalendarDate& date) {
  switch (calendar) {
    case Calendar::Gregorian: return GregorianDayNumber(date);
    case Calendar::Swedish:
      // One day ahead of the Julian: its date names the Julian day before.
      // The count runs on through the month, so 30 February comes out right.
      return JulianDayNumber(date) - 1;
    case Calendar::Julian: break;
  }
  return JulianDayNumber(date);
}

CalendarDate DateOfDayNumber(Calendar calendar, long long dayNumber) {
  switch (calendar) {
    case Calendar::Gregorian: {
      const long long a = dayNumber + 32044;
      const long long centuries = (4 * a + 3) / 146097;
      return DateFromCenturies(centuries, a - 146097 * centuries / 4);
    }
    case Calendar::Swedish:
      if (dayNumber == DayNumberOf(Calendar::Swedish, kLastSwedishDay)) return kLastSwedishDay;
      return DateOfDayNumber(Calendar::Julian, dayNumber + 1);
    case Calendar::Julian: break;
  }
  return DateFromCenturies(0, dayNumber + 32082);
}

std::string_view WeekdayOfDayNumber(long long dayNumber) {
  // kWeekdayNames begins with Thursday, three days after a Monday.
  constexpr long long kMondayIndex = 4;
  return kWeekdayNames[static_cast<std::size_t>((dayNumber % 7 + 7 + kMondayIndex) % 7)];
}

}  // namespace stirps
