// Julian day numbers: one count of days through every calendar, so that a
// date is converted by reading its day number in another calendar. Day 0
// is 1 January 4713 BC of the Julian calendar; the formulas hold for every
// year after that.
#pragma once

#include <string_view>

#include "dates/birth_date.h"

namespace stirps {

// Julian: every fourth year is a leap year. Gregorian: not the centuries,
// unless divisible by 400. Swedish: Sweden's own calendar of 1 March 1700
// to 30 February 1712, one day ahead of the Julian, with a 30 February in
// 1712; it names no other days.
enum class Calendar { Julian, Gregorian, Swedish };

// The Swedish calendar's first and last dates.
inline constexpr CalendarDate kFirstSwedishDay = {1, 3, 1700};
inline constexpr CalendarDate kLastSwedishDay = {30, 2, 1712};

// Negative, 0 or positive as a comes before, with or after b in the order
// of year, month and day: the order of dates as written, in any calendar.
int CompareDates(const CalendarDate& a, const CalendarDate& b);

// True when a date lies between kFirstSwedishDay and kLastSwedishDay.
bool InSwedishSpan(const CalendarDate& date);

// Days in a month of the calendar (for the Swedish, of a year of its span).
int MonthLengthIn(Calendar calendar, int month, long long year);

long long DayNumberOf(Calendar calendar, const CalendarDate& date);

// The date a day number has in the calendar; a Swedish date only for a day
// of the Swedish span.
CalendarDate DateOfDayNumber(Calendar calendar, long long dayNumber);

// One of kWeekdayNames: a day number divisible by 7 is a Monday.
std::string_view WeekdayOfDayNumber(long long dayNumber);

}  // namespace stirps
