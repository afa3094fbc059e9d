// Which typed values the date and age prompts accept. Values are the
// numbers read from the entries; a fraction is never accepted.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace stirps {

// Far above any real age, yet small enough that the birth year it gives
// (down to -99000) keeps the birth sentence inside its window.
inline constexpr double kMaxAgeYears = 99999;

bool DayAccepted(double day);              // 1..31
bool DayFitsMonth(double day, int month);  // before the year is known: February up to 29
bool YearAccepted(double year);            // four digits, 1000..9999
bool AgeYearsAccepted(double years);       // 0..kMaxAgeYears
bool AgeMonthsAccepted(double months);     // 0..11
bool AgeDaysAccepted(double days);         // 0..30

// The month (1..12) whose name begins with the first three characters of
// the text, read with a capital first and small second and third letters
// ("fEB" is Feb); 0 when none does or the text is shorter than three.
int MonthFromEntry(std::string_view text, const std::array<std::string, 13>& monthName);

}  // namespace stirps
