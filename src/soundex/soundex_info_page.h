// The fixed text of the Soundex information page: 13 rows of prose of at
// most 71 characters, a blank row, then the worked example.
#pragma once

#include <array>

#include "text/cp437.h"
#include "text/page.h"

namespace stirps::soundex_info_page {

// The array size must follow the number of entries: one too many does not compile, one too few
// leaves an empty entry at the end. The digit groups in row 10 repeat soundexDigitTable by hand,
// so the two must change together. In the example, blanks inside the strings line up JOHNSON and
// both JNSN; J stands as itself, then N, S, N give 5, 2, 5.
inline constexpr std::array<PageLine, 17> kLines = {{
    {1, 2, "A Soundex code is a four-character code based on the way a name sounds"_cp},
    {2, 2, "rather than the way it is spelled. In theory, a name indexed by its"_cp},
    {3, 2, "Soundex code can be found however it was spelled."_cp},
    {4, 2, "In the 1930s the WPA used the Soundex system to make a partial index,"_cp},
    {5, 2, "on 3x5 cards, of the 1880 and 1900 censuses and a nearly full index of"_cp},
    {6, 2, "the 1910 and 1920 censuses. The Soundex indexes of the 1880, 1900 and"_cp},
    {7, 2, "1910 censuses are available on microfilm."_cp},
    {8, 2, "Every Soundex code is a letter followed by three numbers. The letter is"_cp},
    {9, 2, "always the first letter of the name. The numbers stand for letters:"_cp},
    {10, 2, "  1 = b,p,f,v   2 = c,s,k,g,j,q,x,z   3 = d,t   4 = l   5 = m,n   6 = r"_cp},
    {11, 2, "The letters a,e,i,o,u,w,y and h are disregarded. Double letters, and"_cp},
    {12, 2, "side-by-side letters with the same number, are coded only once. Zeroes"_cp},
    {13, 2, "are added when the letters run out before there are three numbers."_cp},
    // Window row 14 stays blank: the worked example follows.
    {15, 2, " To figure out a surname's code, do this:    JOHNSON"_cp},
    {16, 2, "   - Eliminate any a,e,i,o,u,w,y,h           JNSN"_cp},
    {17, 2, "   - Write the first letter, as is,"_cp},
    {18, 2, "     followed by the codes found above       JNSN = J525"_cp},
}};

// The height follows the last text row: row 18 is the last one inside a frame 20 rows high, so a
// further line needs a taller window.
inline constexpr Page kPage = {
    .place = {.row = 2, .col = 3, .height = 20, .width = 75},
    .title = " The Soundex Coding System "_cp,
    .lines = kLines,
    .footer = " Press ENTER to Continue "_cp,
};

}  // namespace stirps::soundex_info_page
