// The land measurement conversion table: linear units on the left, area
// units on the right. Each row is written from the window's first inside
// column; the blanks inside the rows line the columns up.
#pragma once

#include <array>
#include <string_view>

#include "platform/cp437.h"

namespace stirps::land_conversions_page {

inline constexpr std::string_view kTitle = " Land Measurement Conversions "_cp;
inline constexpr std::string_view kFooter = " Press ENTER to Continue "_cp;

// Window rows 1 to 19, in order.
inline constexpr std::array<std::string_view, 19> kRows = {
    "          Linear              │              Area"_cp,
    "──────────────────────────────┼────────────────────────────────"_cp,
    "  1 yd           = 3 ft       │  1 acre       = 10 sq chains"_cp,
    "  1 rod [perch   = 16.5 ft    │  1 acre       = 160 sq rods"_cp,
    "    or pole]                  │  1 acre       = 43,560 sq ft"_cp,
    "  1 rod          = 25 links   │  160 acres    = 1 quarter"_cp,
    "  4 rods         = 1 chain    │  640 acres    = 1 section"_cp,
    "  1 chain        = 4 rods     │  1 sq mi      = 1 section"_cp,
    "  1 chain        = 66 ft      │  1 sq mi      = 4 quarters"_cp,
    "  1 chain        = 100 links  │  1 sq mi      = 640 acres"_cp,
    "  25 links       = 1 rod      │  1 section    = 640 acres"_cp,
    "  25 links       = 16.5 ft    │  1 section    = 1 sq mi"_cp,
    "  100 links      = 1 chain    │  1 quarter    = 160 acres"_cp,
    "  100 links      = 66 ft      │  4 quarters   = 1 sq mi"_cp,
    "  1 mile         = 80 chains  │  36 sq mile   = 1 township"_cp,
    "  1 mile         = 320 rods   │  10 sq chains = 1 acre"_cp,
    "  1 mile         = 1,760 yds  │  160 sq rods  = 1 acre"_cp,
    "  1 mile         = 5,280 ft   │  43,560 sq ft = 1 acre [approx"_cp,
    "                              │               208 ft x 208 ft]"_cp,
};

}  // namespace stirps::land_conversions_page
