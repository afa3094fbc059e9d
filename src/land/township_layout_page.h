// The 36 sections of a township numbered back and forth from the north-east
// corner, with a note beside the grid on how townships are designated.
#pragma once

#include <array>
#include <string_view>

#include "platform/cp437.h"

namespace stirps::township_layout_page {

inline constexpr std::string_view kTitle = " Typical Township, Showing Section Numbers "_cp;
inline constexpr std::string_view kFooter = " Press ENTER to Continue "_cp;

// Window rows 1 to 13, in order.
inline constexpr std::array<std::string_view, 13> kRows = {
    "┌────┬────┬────┬────┬────┬────┐"_cp,
    "│  6 │  5 │  4 │  3 │  2 │  1 │  1 Township"_cp,
    "├────┼────┼────┼────┼────┼────┤ 36 Square Miles"_cp,
    "│  7 │  8 │  9 │ 10 │ 11 │ 12 │"_cp,
    "├────┼────┼────┼────┼────┼────┤ Townships are numbered according to"_cp,
    "│ 18 │ 17 │ 16 │ 15 │ 14 │ 13 │ their position in relation to a given"_cp,
    "├────┼────┼────┼────┼────┼────┤ point. A typical designation might be"_cp,
    "│ 19 │ 20 │ 21 │ 22 │ 23 │ 24 │ Township 11 North, Range 4 West (of"_cp,
    "├────┼────┼────┼────┼────┼────┤ the given point). This means that from"_cp,
    "│ 30 │ 29 │ 28 │ 27 │ 26 │ 25 │ the given point it is 11 townships"_cp,
    "├────┼────┼────┼────┼────┼────┤ north and 4 townships west."_cp,
    "│ 31 │ 32 │ 33 │ 34 │ 35 │ 36 │"_cp,
    "└────┴────┴────┴────┴────┴────┘"_cp,
};

}  // namespace stirps::township_layout_page
