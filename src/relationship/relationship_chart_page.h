// The texts of the relationship chart page.
#pragma once

#include <array>

#include "text/cp437.h"
#include "text/page.h"

namespace stirps::relationship_chart_page {

// Each name is read top to bottom in its column; the connector rows join a
// generation to the one below it.
inline constexpr std::array<PageLine, 21> kLines = {{
    {1, 2, "Great   Great    Great     1st Cousin  2nd Cousin  3rd Cousin  4th Cousin"_cp},
    {2, 2, "Great   Grand-   Great     3 Times     3 Times     3 Times     3 Times"_cp},
    {3, 2, "Aunt    parent   Uncle     Removed     Removed     Removed     Removed"_cp},
    {4, 2, "  ┌─────┘ │ └──────┐ └───────┐  └────────┐   └───────┐   └───────┐"_cp},
    {5, 2, "  │       │        │       1st Cousin  2nd Cousin  3rd Cousin  4th Cousin"_cp},
    {6, 2, "Great   Grand-   Great     Twice       Twice       Twice       Twice"_cp},
    {7, 2, "Aunt    parent   Uncle     Removed     Removed     Removed     Removed"_cp},
    {8, 2, "  ┌─────┘ │ └──────┐ └───────┐   └───────┐   └───────┐   └───────┐"_cp},
    {9, 2, "  │       │        │       1st Cousin  2nd Cousin  3rd Cousin  4th Cousin"_cp},
    {10, 2, "  │       │        │       Once        Once        Once        Once"_cp},
    {11, 2, "Aunt    Parent   Uncle     Removed     Removed     Removed     Removed"_cp},
    {12, 2, "  ┌─────┘ │ └──────┐ └───────┐   └───────┐   └───────┐   └───────┐"_cp},
    {13, 2, "Sister  *SELF*   Brother   1st Cousin  2nd Cousin  3rd Cousin  4th Cousin"_cp},
    {14, 2, "  │     ******     │         │           │           │           │"_cp},
    {15, 2, "  │       │        │       1st Cousin  2nd Cousin  3rd Cousin  4th Cousin"_cp},
    {16, 2, "  │       │        │       Once        Once        Once        Once"_cp},
    {17, 2, "Niece   Child    Nephew    Removed     Removed     Removed     Removed"_cp},
    {18, 2, "  │       │        │         │           │           │           │"_cp},
    {19, 2, "  │       │        │       1st Cousin  2nd Cousin  3rd Cousin  4th Cousin"_cp},
    {20, 2, "Grand   Grand-   Grand     Twice       Twice       Twice       Twice"_cp},
    {21, 2, "Niece   child    Nephew    Removed     Removed     Removed     Removed"_cp},
}};

// The window's height and the lines must change together: the 23 rows hold a frame row at top and
// bottom and the 21 rows of kLines between them. Across, 77 columns leave 75 inside the frame; the
// widest row, the one with *SELF*, is 73 characters and starts at column 2, so it ends at column
// 74 with one blank column on either side. On the screen the window covers rows 2 to 24 and
// columns 2 to 78. The fields are named in the order Page declares them, which C++ requires of
// designated initialisers, so a new one cannot go just anywhere.
inline constexpr Page kPage = {
    .place = {.row = 2, .col = 2, .height = 23, .width = 77},
    .shadow = Shadow::None,
    .title = " Relationship Chart "_cp,
    .lines = kLines,
    .footer = " Press ENTER to Continue "_cp,
};

}  // namespace stirps::relationship_chart_page
