// The texts of the cousin calculator's chart window and prompts.
#pragma once

#include <array>
#include <string_view>

#include "text/cp437.h"

namespace stirps::cousin_chart_page {

// One row per relative of the direct line, one column per degree of
// cousinship; written from the window's first inside column. The arrows
// point down at the row numbers the first prompt asks for.
inline constexpr std::array<std::string_view, 14> kChart = {
    " Relationship  ║       Relationship to the Person at the Left"_cp,
    "    to You     ╟──────────┬──────────┬──────────┬──────────┬──────────"_cp,
    "     ↓  ↓      ║     1    │     2    │     3    │     4    │     5    "_cp,
    "═══╤═══════════╬══════════╪══════════╪══════════╪══════════╪══════════"_cp,
    " 5 │ 3GGparent ║ 1 cousin │ 2 cousin │ 3 cousin │ 4 cousin │ 5 cousin"_cp,
    " 4 │ 2GGparent ║ 1 cousin │ 2 cousin │ 3 cousin │ 4 cousin │ 5 cousin"_cp,
    " 3 │ GGparent  ║ 1 cousin │ 2 cousin │ 3 cousin │ 4 cousin │ 5 cousin"_cp,
    " 2 │ Gparent   ║ 1 cousin │ 2 cousin │ 3 cousin │ 4 cousin │ 5 cousin"_cp,
    " 1 │ Parent    ║ 1 cousin │ 2 cousin │ 3 cousin │ 4 cousin │ 5 cousin"_cp,
    "███│ You       ║ 1 cousin │ 2 cousin │ 3 cousin │ 4 cousin │ 5 cousin"_cp,
    " 1 │ child     ║ 1 cousin │ 2 cousin │ 3 cousin │ 4 cousin │ 5 cousin"_cp,
    " 2 │ gchild    ║ 1 cousin │ 2 cousin │ 3 cousin │ 4 cousin │ 5 cousin"_cp,
    " 3 │ ggchild   ║ 1 cousin │ 2 cousin │ 3 cousin │ 4 cousin │ 5 cousin"_cp,
    " 4 │ gggchild  ║ 1 cousin │ 2 cousin │ 3 cousin │ 4 cousin │ 5 cousin"_cp,
};

inline constexpr std::string_view kLeftPrompt = "Enter No. of person at left: "_cp;
inline constexpr std::string_view kTopPrompt = "Enter No. of person at top: "_cp;

}  // namespace stirps::cousin_chart_page
