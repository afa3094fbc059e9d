// The diagram of one section and its parts, with their legal descriptions
// and acreages, the length units in the left margin and the section's
// width under it. Every row is 75 cells wide.
#pragma once

#include <array>

#include "text/cp437.h"
#include "text/page.h"

namespace stirps::section_measurements_page {

// Each part is half the one before: 640 acres, then 320, 160, 80, 40, 20, 10 and 5. The left
// margin takes the first 18 characters of a row and the box the other 57, so margin text must be
// padded to 18 or the walls shift. Margin labels run over several rows: rows 1 to 3 are one
// description, ending in the arrow to the lower 5-acre strip. The underscores on row 2 divide that
// 10-acre square without using up a row. Starting at column 2, the 75 cells end at column 76, the
// last one inside the 78-wide frame.
inline constexpr std::array<PageLine, 22> kLines = {{
    {1, 2, "5 Acres, S. 1/2 of┌──────┬──────┬─────────────┬───────────────────────────┐"_cp},
    {2, 2, "N.W. 1/4 of N.W.  │______│  10  │             │                           │"_cp},
    {3, 2, "1/4 of N.W. 1/4-->│      │ Acres│ N.E. 1/4 of │                           │"_cp},
    {4, 2, "                  ├──────┴──────┤ N.W. 1/4    │                           │"_cp},
    {5, 2, "S. 1/2 of N.W.--->│   20 Acres  │  40 Acres   │      North East 1/4       │"_cp},
    {6, 2, "1/4 of N.W. 1/4   │             │             │                           │"_cp},
    {7, 2, "                  ├─────────────┴─────────────┤     1 Quarter Section     │"_cp},
    {8, 2, "                  │                           │         160 Acres         │"_cp},
    {9, 2, "  1 SECTION       │    S. 1/2 of N.W. 1/4     │                           │"_cp},
    {10, 2, "  1 SQUARE MILE   │          80 Acres         │                           │"_cp},
    {11, 2, "640 ACRES         │                           │                           │"_cp},
    {12, 2, "                  ├───────────────────────────┴───────────────────────────┤"_cp},
    {13, 2, "                  │                                                       │"_cp},
    {14, 2, "                  │                                                       │"_cp},
    {15, 2, "  1 rod=16.5 ft   │                       South 1/2                       │"_cp},
    {16, 2, "  1 chain=66 ft   │                                                       │"_cp},
    {17, 2, "  4 rods=1 chain  │                      1/2 Section                      │"_cp},
    {18, 2, " 80 chains=1 mile │                       320 Acres                       │"_cp},
    {19, 2, "320 rods=5,280 ft │                                                       │"_cp},
    {20, 2, "320 rods=1 mile   │                                                       │"_cp},
    {21, 2, "                  └───────────────────────────────────────────────────────┘"_cp},
    {22, 2, "                  <───────────────────5,280 feet──────────────────────────>"_cp},
}};

// The diagram needs the whole screen: rows 1 to 24, its shadow on row 25.
inline constexpr Page kPage = {
    .place = {.row = 1, .col = 1, .height = 24, .width = 78},
    .title = " Section Land Measurements [Not to Scale] "_cp,
    .lines = kLines,
    .footer = " Press ENTER to Continue "_cp,
};

}  // namespace stirps::section_measurements_page
