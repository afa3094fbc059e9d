// The names and sentences the date calculators answer with, for the screens
// and the command line alike.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "dates/birth_date.h"

namespace stirps {

// In the order of the weekday count's remainder by 7: a remainder of 0 is a
// Thursday.
inline constexpr std::array<std::string_view, 7> kWeekdayNames = {"Thursday", "Friday",  "Saturday", "Sunday",
                                                                  "Monday",   "Tuesday", "Wednesday"};

// Before this year a date is Old Style; the user is told to check the
// explanation, and the date is still taken.
inline constexpr double kFirstNewStyleYear = 1753;
inline constexpr std::string_view kOldStyleWarning = "Check Old Style/New Style date explanation";

// "That date falls on a Monday".
std::string WeekdaySentence(std::string_view weekday);

// "Person was born 23 February 1900"; the month's name from monthName.
std::string BirthSentence(const CalendarDate& birth, std::string_view monthName);

// The weekday's name for a date of any year, from kWeekdayNames.
std::string_view WeekdayNameOf(const CalendarDate& date);

}  // namespace stirps
