// The text of "Henry System Information": the three Henry-type numbering
// systems and what this program's reader of Henry numbers accepts.
#pragma once

#include <array>
#include <string_view>

#include "platform/cp437.h"

namespace stirps::henry_info_page {

inline constexpr std::string_view kTitle = " Henry-Type Numbering Systems "_cp;
inline constexpr std::string_view kFooter = " Press ENTER to Continue "_cp;

// Window rows 1 to 20, each written from window column 2.
inline constexpr std::array<std::string_view, 20> kRows = {
    "The `Henry' system of numbering descendants is named for the genealogist"_cp,
    "who used it in a published family genealogy in 1935. The progenitor"_cp,
    "or other starting individual is No. 1 [or sometimes another number]."_cp,
    "The oldest child becomes No. 11, the next child No. 12, and so on. The"_cp,
    "oldest child of No. 11 is No. 111, the next one No. 112, and so on."_cp,
    "When a family has more than nine children, the numbers are placed in"_cp,
    "parentheses: the 10th child of No. 111 is 111(10), and his or her"_cp,
    "children become 111(10)1, 111(10)2, and so on."_cp,
    "   THE D'ABOVILLE SYSTEM: The `d'Aboville' system is like the `Henry'"_cp,
    "system, except that each digit, or group of digits for a number larger"_cp,
    "than 9, is separated from the next by a period, for example 1.1.1.10.6."_cp,
    "   THE MODIFIED HENRY SYSTEM. The `Modified Henry' system uses letters"_cp,
    "instead of numbers in parentheses: A, B and C stand in place of (10),"_cp,
    "(11) and (12) for the 10th, 11th and 12th children, and so on through"_cp,
    "the alphabet. With the digits 1 to 9 and the capital letters A to Z a"_cp,
    "family may have 35 children; lower-case letters would allow another 26."_cp,
    "   The `Henry parser' of this program is based on the `Modified Henry'"_cp,
    "system and allows 35 children in a family and 12 generations. Only"_cp,
    "numbers and letters can be used when entering data [no 0, blank or"_cp,
    "period]; lower-case letters are converted to capital letters."_cp,
};

}  // namespace stirps::henry_info_page
