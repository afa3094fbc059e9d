// The "Date Information" page: what the Old Style warning points to.
#pragma once

#include <array>
#include <string_view>

#include "platform/cp437.h"

namespace stirps::calendar_info_page {

inline constexpr std::string_view kTitle = " Old Style & New Style Dates "_cp;
inline constexpr std::string_view kFooter = " Press ENTER to Continue "_cp;

// One line per window row, each at most 57 characters.
inline constexpr std::array<std::string_view, 19> kLines = {
    "If the death date and age at death you entered result in"_cp,
    "a birth day before 2 Sep 1752, bear in mind that on that"_cp,
    "date Britain and her Colonies switched from the Julian"_cp,
    "Calendar to the Gregorian Calendar by adding 11 days to"_cp,
    "the date, so the computed date is likely not the actual"_cp,
    "date of birth. Before that time the New Year tradition-"_cp,
    "ally began on 25 March: March was called the first month"_cp,
    "and February the 12th. Dates between 1 Jan and 25 Mar"_cp,
    "were often `double-dated' (written with both years, such"_cp,
    "as 1731/32) to make plain which year was meant. People"_cp,
    "often adjusted to the new calendar by adding 11 days to"_cp,
    "their date of birth. One man, for example, was born on"_cp,
    "11 Feb 1731 by the old reckoning (1731/32 with both"_cp,
    "years). At the time this was recorded as the 11th day"_cp,
    "of the 12th month of 1731, while elsewhere in the world"_cp,
    "it was already February 22, 1732, the date he later kept"_cp,
    "as his birthday. Dates before 2 Sep 1752 are called"_cp,
    "`Old Style' or `O.S.'; those after it, and those which"_cp,
    "had been adjusted, are called `New Style' or `N.S.'."_cp,
};

}  // namespace stirps::calendar_info_page
