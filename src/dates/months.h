// The months as the date routines name and count them, 1 to 12.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace stirps {

inline constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                                 "May",       "June",     "July",     "August",
                                                                 "September", "October",  "November", "December"};

// February has 28; a leap year's 29th is februaryDays's business.
inline constexpr std::array<int, 12> kMonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// "January" for 1.
constexpr std::string_view MonthName(int month) { return kMonthNames[static_cast<std::size_t>(month - 1)]; }

// "Jan" for 1: the letters a typed month is known by.
constexpr std::string_view MonthAbbreviation(int month) { return MonthName(month).substr(0, 3); }

}  // namespace stirps
