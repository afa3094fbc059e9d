// The fixed texts of the Daitch-Mokotoff coder's screen.
#pragma once

#include <string_view>

#include "text/cp437.h"

namespace stirps::daitch_mokotoff_page {

inline constexpr std::string_view kPrompt = "Enter surname: "_cp;

// The result window's title, for one code and for several.
inline constexpr std::string_view kTitleOneCode = " Daitch-Mokotoff Code "_cp;
inline constexpr std::string_view kTitleCodes = " Daitch-Mokotoff Codes "_cp;

// "and" + number + " more", for the codes that find no room.
inline constexpr std::string_view kMoreBefore = "and"_cp;
inline constexpr std::string_view kMoreAfter = " more"_cp;

}  // namespace stirps::daitch_mokotoff_page
