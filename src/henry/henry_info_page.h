// The text of "Henry System Information": the three Henry-type numbering
// systems and what this program's reader of Henry numbers accepts.
#pragma once

#include <array>

#include "text/cp437.h"
#include "text/page.h"

namespace stirps::henry_info_page {

// Row, column and text of each line. The longest text has 72 characters and starts in column 2,
// which leaves one blank column before the right frame of the 76-column window. The limits told
// here must agree with henry_number: 35 children are the digits 1 to 9 plus 26 letters, up to
// HenryLetterValue('Z'), and 12 generations are kHenryMaxLength, with the progenitor counted as
// the first.
inline constexpr std::array<PageLine, 20> kLines = {{
    {1, 2, "The `Henry' system of numbering descendants is named for the genealogist"_cp},
    {2, 2, "who used it in a published family genealogy in 1935. The progenitor"_cp},
    {3, 2, "or other starting individual is No. 1 [or sometimes another number]."_cp},
    {4, 2, "The oldest child becomes No. 11, the next child No. 12, and so on. The"_cp},
    {5, 2, "oldest child of No. 11 is No. 111, the next one No. 112, and so on."_cp},
    {6, 2, "When a family has more than nine children, the numbers are placed in"_cp},
    {7, 2, "parentheses: the 10th child of No. 111 is 111(10), and his or her"_cp},
    {8, 2, "children become 111(10)1, 111(10)2, and so on."_cp},
    {9, 2, "   THE D'ABOVILLE SYSTEM: The `d'Aboville' system is like the `Henry'"_cp},
    {10, 2, "system, except that each digit, or group of digits for a number larger"_cp},
    {11, 2, "than 9, is separated from the next by a period, for example 1.1.1.10.6."_cp},
    {12, 2, "   THE MODIFIED HENRY SYSTEM. The `Modified Henry' system uses letters"_cp},
    {13, 2, "instead of numbers in parentheses: A, B and C stand in place of (10),"_cp},
    {14, 2, "(11) and (12) for the 10th, 11th and 12th children, and so on through"_cp},
    {15, 2, "the alphabet. With the digits 1 to 9 and the capital letters A to Z a"_cp},
    {16, 2, "family may have 35 children; lower-case letters would allow another 26."_cp},
    {17, 2, "   The `Henry parser' of this program is based on the `Modified Henry'"_cp},
    {18, 2, "system and allows 35 children in a family and 12 generations. Only"_cp},
    {19, 2, "numbers and letters can be used when entering data [no 0, blank or"_cp},
    {20, 2, "period]; lower-case letters are converted to capital letters."_cp},
}};

// The height is the 20 text rows plus the top and bottom frame, so another line of text needs a
// taller window. As placed, it covers rows 2 to 23 and columns 2 to 77.
inline constexpr Page kPage = {
    .place = {.row = 2, .col = 2, .height = 22, .width = 76},
    .title = " Henry-Type Numbering Systems "_cp,
    .lines = kLines,
    .footer = " Press ENTER to Continue "_cp,
};

}  // namespace stirps::henry_info_page
