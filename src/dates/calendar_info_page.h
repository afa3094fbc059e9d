// The "Date Information" page: what the Old Style warning points to.
#pragma once

#include <array>

#include "text/cp437.h"
#include "text/page.h"

namespace stirps::calendar_info_page {

// Each line at most 57 characters, so that it ends inside the frame.
inline constexpr std::array<PageLine, 19> kLines = {{
    {1, 2, "If the death date and age at death you entered result in"_cp},
    {2, 2, "a birth day before 2 Sep 1752, bear in mind that on that"_cp},
    {3, 2, "date Britain and her Colonies switched from the Julian"_cp},
    {4, 2, "Calendar to the Gregorian Calendar by adding 11 days to"_cp},
    {5, 2, "the date, so the computed date is likely not the actual"_cp},
    {6, 2, "date of birth. Before that time the New Year tradition-"_cp},
    {7, 2, "ally began on 25 March: March was called the first month"_cp},
    {8, 2, "and February the 12th. Dates between 1 Jan and 25 Mar"_cp},
    {9, 2, "were often `double-dated' (written with both years, such"_cp},
    {10, 2, "as 1731/32) to make plain which year was meant. People"_cp},
    {11, 2, "often adjusted to the new calendar by adding 11 days to"_cp},
    {12, 2, "their date of birth. One man, for example, was born on"_cp},
    {13, 2, "11 Feb 1731 by the old reckoning (1731/32 with both"_cp},
    {14, 2, "years). At the time this was recorded as the 11th day"_cp},
    {15, 2, "of the 12th month of 1731, while elsewhere in the world"_cp},
    {16, 2, "it was already February 22, 1732, the date he later kept"_cp},
    {17, 2, "as his birthday. Dates before 2 Sep 1752 are called"_cp},
    {18, 2, "`Old Style' or `O.S.'; those after it, and those which"_cp},
    {19, 2, "had been adjusted, are called `New Style' or `N.S.'."_cp},
}};

// The height of 21 is the 19 text rows and two more: counted from 0 at the frame, rows 0 and 20
// stay free of text. Likewise a line of 57 characters starting at column 2 ends at column 58 of a
// window whose columns run from 0 to 60, which leaves column 59 blank before the edge. A further
// line of text needs a higher window: 20 lines take a height of 22, and the window, starting at
// row 2, then ends at row 23 instead of 22.
inline constexpr Page kPage = {
    .place = {.row = 2, .col = 9, .height = 21, .width = 61},
    .title = " Old Style & New Style Dates "_cp,
    .lines = kLines,
    .footer = " Press ENTER to Continue "_cp,
};

}  // namespace stirps::calendar_info_page
