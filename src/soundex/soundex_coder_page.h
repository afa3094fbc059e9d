// The fixed texts of the Soundex coder's screens.
#pragma once

#include <array>
#include <string_view>

#include "text/cp437.h"

namespace stirps::soundex_coder_page {

inline constexpr std::string_view kTableTitle = " Soundex Coding System "_cp;
inline constexpr std::array<std::string_view, 3> kTableLines = {
    "1 = B,P,F,V               4 = L"_cp,
    "2 = C,S,K,G,J,Q,X,Z       5 = M,N"_cp,
    "3 = D,T                   6 = R"_cp,
};

inline constexpr std::string_view kPrompt = "Enter name: "_cp;

// "Soundex code for " + shown name + " is " + code
inline constexpr std::string_view kResultBefore = "Soundex code for "_cp;
inline constexpr std::string_view kResultBetween = " is "_cp;

inline constexpr std::string_view kPrefixHint = "Also try coding without the prefix"_cp;

}  // namespace stirps::soundex_coder_page
