// The 36 sections of a township numbered back and forth from the north-east
// corner, with a note beside the grid on how townships are designated.
#pragma once

#include <array>

#include "text/cp437.h"
#include "text/page.h"

namespace stirps::township_layout_page {

// The top row runs 6 down to 1 and the next 7 up to 12, so 7 lies directly under 6 and consecutive
// sections always touch. Six rows of cells and seven rules make the 13 lines; the note continues
// on both kinds, so its text must be rewrapped by hand.
inline constexpr std::array<PageLine, 13> kLines = {{
    {1, 2, "┌────┬────┬────┬────┬────┬────┐"_cp},
    {2, 2, "│  6 │  5 │  4 │  3 │  2 │  1 │  1 Township"_cp},
    {3, 2, "├────┼────┼────┼────┼────┼────┤ 36 Square Miles"_cp},
    {4, 2, "│  7 │  8 │  9 │ 10 │ 11 │ 12 │"_cp},
    {5, 2, "├────┼────┼────┼────┼────┼────┤ Townships are numbered according to"_cp},
    {6, 2, "│ 18 │ 17 │ 16 │ 15 │ 14 │ 13 │ their position in relation to a given"_cp},
    {7, 2, "├────┼────┼────┼────┼────┼────┤ point. A typical designation might be"_cp},
    {8, 2, "│ 19 │ 20 │ 21 │ 22 │ 23 │ 24 │ Township 11 North, Range 4 West (of"_cp},
    {9, 2, "├────┼────┼────┼────┼────┼────┤ the given point). This means that from"_cp},
    {10, 2, "│ 30 │ 29 │ 28 │ 27 │ 26 │ 25 │ the given point it is 11 townships"_cp},
    {11, 2, "├────┼────┼────┼────┼────┼────┤ north and 4 townships west."_cp},
    {12, 2, "│ 31 │ 32 │ 33 │ 34 │ 35 │ 36 │"_cp},
    {13, 2, "└────┴────┴────┴────┴────┴────┘"_cp},
}};

// Height is 13 rows plus two of frame. The longest row has 70 characters, which leaves one blank
// column on each side inside.
inline constexpr Page kPage = {
    .place = {.row = 2, .col = 3, .height = 15, .width = 74},
    .title = " Typical Township, Showing Section Numbers "_cp,
    .lines = kLines,
    .footer = " Press ENTER to Continue "_cp,
};

}  // namespace stirps::township_layout_page
