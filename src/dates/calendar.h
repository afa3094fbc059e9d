// The Gregorian calendar as the date routines reckon it, applied to every
// year (before 1753, and below zero, too).
#pragma once

namespace stirps {

// 29 in a leap year, else 28: divisible by 4, except centuries not
// divisible by 400. The program's one leap-year rule.
int februaryDays(long long year);

// Days in month 1..12 of the given year.
int MonthLength(int month, long long year);

// The weekday routine's whole count of days for a date; a count divisible
// by 7 falls on a Thursday. Any year, negative ones included.
long long CountWeekdayDays(long long day, int month, long long year);

// 1..7 into the start-up weekday table (1 is Thursday): the non-negative
// remainder of the count by 7, plus 1.
int WeekdayIndexOf(long long dayCount);

}  // namespace stirps
