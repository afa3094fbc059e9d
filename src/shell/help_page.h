// The help pages: every routine of every menu, in two columns, an asterisk
// marking those that explain themselves further. Each page stands in the
// same window under the same footer; the last leads back to the main menu.
#pragma once

#include <array>

#include "text/cp437.h"
#include "text/page.h"

namespace stirps::help_page {

inline constexpr WindowPlace kPlace = {.row = 1, .col = 2, .height = 24, .width = 79};
inline constexpr std::string_view kFooter = " Press ENTER to Continue "_cp;

// The routines of the six sub-menus, numbered as the menus number them.
inline constexpr std::array<PageLine, 22> kRoutineLines = {{
    {1, 2, "             DATE MENU              │           RELATIONSHIP MENU"_cp},
    {2, 2, "1 Returns day of the week for date* │ 1 Returns your relationship to"_cp},
    {3, 2, "2 Returns date of birth from age*   │   cousins of ancestors/descendants*"_cp},
    {4, 2, "  on a given date                   │ 2 Returns relationship of any two"_cp},
    {5, 2, "3 Describes calendar changes from   │   descendants of a common ancestor*"_cp},
    {6, 2, "  `Old Style' to `New Style'        │ 3 Chart showing relationships of"_cp},
    {7, 1, "─────────────────────────────────────┤   you to other relatives"_cp},
    {8, 2, "          AHNENTAFEL MENU           ├───────────────────────────────────────"_cp},
    {9, 2, "1 First & last ahnentafel numbers*  │             SOUNDEX MENU"_cp},
    {10, 2, "  for 14 generations                │ 1 Returns soundex code for surname"_cp},
    {11, 2, "2 Relationship of desc. to ancestor*│ 2 Describes soundex coding system*"_cp},
    {12, 2, "3 Returns chart No. and position No.├───────────────────────────────────────"_cp},
    {13, 2, "  for a given ahnentafel number*    │          HENRY NUMBER MENU"_cp},
    {14, 2, "4 Sample ancestor chart             │ 1 Returns relationship of person"_cp},
    {15, 2, "5 About ahnentafels & Tiny Tafels*  │   to progenitor from Henry No.*"_cp},
    {16, 2, "6 Sample ahnentafel list            │ 2 Henry No. System explanation*"_cp},
    {17, 2, "7 Tiny Tafel sample, explanation*   │ 3 Returns No. for Henry letter*"_cp},
    {18, 1, "─────────────────────────────────────┼───────────────────────────────────────"_cp},
    {19, 2, "      LAND MEASUREMENTS MENU        │            ADDITIONAL HELP "_cp},
    {20, 2, "1 Measurement conversions           │ ADDITIONAL HELP IS GIVEN ON SCREENS"_cp},
    {21, 2, "2 Section measurements              │ ACCOMPANYING EACH OF THE ROUTINES"_cp},
    {22, 2, "3 Typical township                  │ MARKED BY AN ASTERISK ON THIS SCREEN."_cp},
}};

// The routines added to those of the first page, in the same columns and
// numbered as the menus number them.
inline constexpr std::string_view kEmptyRow = "                                    │"_cp;
inline constexpr std::array<PageLine, 22> kAddedRoutineLines = {{
    {1, 2, "             DATE MENU              │             SOUNDEX MENU"_cp},
    {2, 2, "4 Converts a date between Old Style*│ 3 Returns Daitch-Mokotoff codes"_cp},
    {3, 2, "  and New Style where it was written│   for surname"_cp},
    {4, 2, kEmptyRow},
    {5, 2, kEmptyRow},
    {6, 2, kEmptyRow},
    {7, 2, kEmptyRow},
    {8, 2, kEmptyRow},
    {9, 2, kEmptyRow},
    {10, 2, kEmptyRow},
    {11, 2, kEmptyRow},
    {12, 2, kEmptyRow},
    {13, 2, kEmptyRow},
    {14, 2, kEmptyRow},
    {15, 2, kEmptyRow},
    {16, 2, kEmptyRow},
    {17, 2, kEmptyRow},
    {18, 2, kEmptyRow},
    {19, 2, kEmptyRow},
    {20, 2, kEmptyRow},
    {21, 2, kEmptyRow},
    {22, 2, kEmptyRow},
}};

inline constexpr std::string_view kTitle = " ROUTINES IN THIS VERSION OF STIRPS "_cp;

inline constexpr std::array<Page, 2> kPages = {{
    {.place = kPlace, .shadow = Shadow::None, .title = kTitle, .lines = kRoutineLines, .footer = kFooter},
    {.place = kPlace, .shadow = Shadow::None, .title = kTitle, .lines = kAddedRoutineLines, .footer = kFooter},
}};

}  // namespace stirps::help_page
