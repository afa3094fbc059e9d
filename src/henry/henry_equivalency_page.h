// The fixed texts of "Henry No. Equivalencies": the introduction, the
// prompt, the answer sentences and the table of all letters.
#pragma once

#include <array>
#include <string_view>

#include "text/cp437.h"
#include "text/page.h"

namespace stirps::henry_equivalency_page {

inline constexpr std::string_view kTitle = " Henry No. Equivalencies "_cp;

inline constexpr std::array<PageLine, 6> kIntro = {{
    {1, 2, "Routine for returning the child No."_cp},
    {2, 2, "equivalency from an entered letter"_cp},
    {3, 2, "from a Modified Henry descendant No."_cp},
    {4, 2, "See explanation elsewhere."_cp},
    {6, 2, "Enter Henry Number as prompted"_cp},
    {7, 2, "[letter only]:"_cp},
}};

inline constexpr std::string_view kPrompt = "Enter letter [`0' for all]: "_cp;

// Followed by the letter and by its two-digit value.
inline constexpr std::string_view kAnswerLetter = "The number equivalent of the letter "_cp;
inline constexpr std::string_view kAnswerValue = "in the Modified Henry system is "_cp;

// A to E, F to J, K to O, Q to U and V to Z in five columns; P alone below.
inline constexpr std::array<PageLine, 8> kTable = {{
    {1, kCentredInWindow, "Number Equivalencies of Letters"_cp},
    {2, kCentredInWindow, "In the Modified Henry System"_cp},
    {4, 2, "A=10   F=15   K=20   Q=26   V=31"_cp},
    {5, 2, "B=11   G=16   L=21   R=27   W=32"_cp},
    {6, 2, "C=12   H=17   M=22   S=28   X=33"_cp},
    {7, 2, "D=13   I=18   N=23   T=29   Y=34"_cp},
    {8, 2, "E=14   J=19   O=24   U=30   Z=35"_cp},
    {9, kCentredInWindow, "P=25"_cp},
}};

}  // namespace stirps::henry_equivalency_page
