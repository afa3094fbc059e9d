// "Ancestor Nos. by Generation": the first and last ahnentafel number of
// each of the first 14 generations.
#pragma once

#include <array>

#include "text/cp437.h"
#include "text/page.h"

namespace stirps::generation_table_page {

inline constexpr std::array<PageLine, 16> kLines = {{
    {1, 2, "Below are listed ahnentafel numbers for 14"_cp},
    {2, 2, "generations."_cp},
    {3, 2, "Generation No.  1 includes only No. 1"_cp},
    {4, 2, "Generation No.  2 includes Nos. 2 - 3"_cp},
    {5, 2, "Generation No.  3 includes Nos. 4 - 7"_cp},
    {6, 2, "Generation No.  4 includes Nos. 8 - 15"_cp},
    {7, 2, "Generation No.  5 includes Nos. 16 - 31"_cp},
    {8, 2, "Generation No.  6 includes Nos. 32 - 63"_cp},
    {9, 2, "Generation No.  7 includes Nos. 64 - 127"_cp},
    {10, 2, "Generation No.  8 includes Nos. 128 - 255"_cp},
    {11, 2, "Generation No.  9 includes Nos. 256 - 511"_cp},
    {12, 2, "Generation No. 10 includes Nos. 512 - 1023"_cp},
    {13, 2, "Generation No. 11 includes Nos. 1024 - 2047"_cp},
    {14, 2, "Generation No. 12 includes Nos. 2048 - 4095"_cp},
    {15, 2, "Generation No. 13 includes Nos. 4096 - 8191"_cp},
    {16, 2, "Generation No. 14 includes Nos. 8192 - 16383"_cp},
}};

inline constexpr Page kPage = {
    .place = {.row = 4, .col = 15, .height = 18, .width = 48},
    .title = " Ahnentafel Nos. by Generation "_cp,
    .lines = kLines,
    .footer = " Press ENTER to Continue "_cp,
    // The table goes the way a result window does, which also clears the
    // panel area under it.
    .end = PageEnd::AsResultWindow,
};

}  // namespace stirps::generation_table_page
