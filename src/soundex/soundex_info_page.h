// The fixed text of the Soundex information page.
#pragma once

#include <array>
#include <string_view>

#include "platform/cp437.h"

namespace stirps::soundex_info_page {

inline constexpr std::string_view kTitle = " The Soundex Coding System "_cp;
inline constexpr std::string_view kFooter = " Press ENTER to Continue "_cp;

// Window rows 1 to 13, at most 71 characters each.
inline constexpr std::array<std::string_view, 13> kProse = {
    "A Soundex code is a four-character code based on the way a name sounds"_cp,
    "rather than the way it is spelled. In theory, a name indexed by its"_cp,
    "Soundex code can be found however it was spelled."_cp,
    "In the 1930s the WPA used the Soundex system to make a partial index,"_cp,
    "on 3x5 cards, of the 1880 and 1900 censuses and a nearly full index of"_cp,
    "the 1910 and 1920 censuses. The Soundex indexes of the 1880, 1900 and"_cp,
    "1910 censuses are available on microfilm."_cp,
    "Every Soundex code is a letter followed by three numbers. The letter is"_cp,
    "always the first letter of the name. The numbers stand for letters:"_cp,
    "  1 = b,p,f,v   2 = c,s,k,g,j,q,x,z   3 = d,t   4 = l   5 = m,n   6 = r"_cp,
    "The letters a,e,i,o,u,w,y and h are disregarded. Double letters, and"_cp,
    "side-by-side letters with the same number, are coded only once. Zeroes"_cp,
    "are added when the letters run out before there are three numbers."_cp,
};

// Window rows 15 to 18; row 14 stays blank.
inline constexpr int kExampleFirstRow = 15;
inline constexpr std::array<std::string_view, 4> kExample = {
    " To figure out a surname's code, do this:    JOHNSON"_cp,
    "   - Eliminate any a,e,i,o,u,w,y,h           JNSN"_cp,
    "   - Write the first letter, as is,"_cp,
    "     followed by the codes found above       JNSN = J525"_cp,
};

}  // namespace stirps::soundex_info_page
