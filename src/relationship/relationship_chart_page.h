// The texts of the relationship chart page.
#pragma once

#include <array>
#include <string_view>

#include "platform/cp437.h"

namespace stirps::relationship_chart_page {

inline constexpr std::string_view kTitle = " Relationship Chart "_cp;
inline constexpr std::string_view kFooter = " Press ENTER to Continue "_cp;

// Each name is read top to bottom in its column; the connector rows join a
// generation to the one below it.
inline constexpr std::array<std::string_view, 21> kRows = {
    "Great   Great    Great     1st Cousin  2nd Cousin  3rd Cousin  4th Cousin"_cp,
    "Great   Grand-   Great     3 Times     3 Times     3 Times     3 Times"_cp,
    "Aunt    parent   Uncle     Removed     Removed     Removed     Removed"_cp,
    "  ┌─────┘ │ └──────┐ └───────┐  └────────┐   └───────┐   └───────┐"_cp,
    "  │       │        │       1st Cousin  2nd Cousin  3rd Cousin  4th Cousin"_cp,
    "Great   Grand-   Great     Twice       Twice       Twice       Twice"_cp,
    "Aunt    parent   Uncle     Removed     Removed     Removed     Removed"_cp,
    "  ┌─────┘ │ └──────┐ └───────┐   └───────┐   └───────┐   └───────┐"_cp,
    "  │       │        │       1st Cousin  2nd Cousin  3rd Cousin  4th Cousin"_cp,
    "  │       │        │       Once        Once        Once        Once"_cp,
    "Aunt    Parent   Uncle     Removed     Removed     Removed     Removed"_cp,
    "  ┌─────┘ │ └──────┐ └───────┐   └───────┐   └───────┐   └───────┐"_cp,
    "Sister  *SELF*   Brother   1st Cousin  2nd Cousin  3rd Cousin  4th Cousin"_cp,
    "  │     ******     │         │           │           │           │"_cp,
    "  │       │        │       1st Cousin  2nd Cousin  3rd Cousin  4th Cousin"_cp,
    "  │       │        │       Once        Once        Once        Once"_cp,
    "Niece   Child    Nephew    Removed     Removed     Removed     Removed"_cp,
    "  │       │        │         │           │           │           │"_cp,
    "  │       │        │       1st Cousin  2nd Cousin  3rd Cousin  4th Cousin"_cp,
    "Grand   Grand-   Grand     Twice       Twice       Twice       Twice"_cp,
    "Niece   child    Nephew    Removed     Removed     Removed     Removed"_cp,
};

}  // namespace stirps::relationship_chart_page
