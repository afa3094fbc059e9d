// The land measurement conversion table: linear units on the left, area
// units on the right. Each row is written from the window's first inside
// column; the blanks inside the rows line the columns up.
#pragma once

#include <array>

#include "text/cp437.h"
#include "text/page.h"

namespace stirps::land_conversions_page {

// Most facts stand in both directions, such as 1 rod = 25 links and 25 links = 1 rod, so a changed
// figure must be changed in its reverse too. The bar is the 31st character of every row. Two
// brackets run over a row end: "[perch or pole]" on rows 4 and 5, and "[approx 208 ft x 208 ft]"
// on rows 18 and 19, where 208 x 208 = 43,264 comes near 43,560. The array's size is written out,
// so adding a row means raising the 19.
inline constexpr std::array<PageLine, 19> kLines = {{
    {1, 1, "          Linear              │              Area"_cp},
    {2, 1, "──────────────────────────────┼────────────────────────────────"_cp},
    {3, 1, "  1 yd           = 3 ft       │  1 acre       = 10 sq chains"_cp},
    {4, 1, "  1 rod [perch   = 16.5 ft    │  1 acre       = 160 sq rods"_cp},
    {5, 1, "    or pole]                  │  1 acre       = 43,560 sq ft"_cp},
    {6, 1, "  1 rod          = 25 links   │  160 acres    = 1 quarter"_cp},
    {7, 1, "  4 rods         = 1 chain    │  640 acres    = 1 section"_cp},
    {8, 1, "  1 chain        = 4 rods     │  1 sq mi      = 1 section"_cp},
    {9, 1, "  1 chain        = 66 ft      │  1 sq mi      = 4 quarters"_cp},
    {10, 1, "  1 chain        = 100 links  │  1 sq mi      = 640 acres"_cp},
    {11, 1, "  25 links       = 1 rod      │  1 section    = 640 acres"_cp},
    {12, 1, "  25 links       = 16.5 ft    │  1 section    = 1 sq mi"_cp},
    {13, 1, "  100 links      = 1 chain    │  1 quarter    = 160 acres"_cp},
    {14, 1, "  100 links      = 66 ft      │  4 quarters   = 1 sq mi"_cp},
    {15, 1, "  1 mile         = 80 chains  │  36 sq mile   = 1 township"_cp},
    {16, 1, "  1 mile         = 320 rods   │  10 sq chains = 1 acre"_cp},
    {17, 1, "  1 mile         = 1,760 yds  │  160 sq rods  = 1 acre"_cp},
    {18, 1, "  1 mile         = 5,280 ft   │  43,560 sq ft = 1 acre [approx"_cp},
    {19, 1, "                              │               208 ft x 208 ft]"_cp},
}};

// The height is the 19 rows plus the top and bottom of the frame, so it must grow with the table.
inline constexpr Page kPage = {
    .place = {.row = 2, .col = 7, .height = 21, .width = 65},
    .title = " Land Measurement Conversions "_cp,
    .lines = kLines,
    .footer = " Press ENTER to Continue "_cp,
};

}  // namespace stirps::land_conversions_page
