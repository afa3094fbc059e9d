// The "Old Style/New Style Dates" routine's own texts: its introduction,
// the style prompt and its refusal, and the frame of the list of regions.
#pragma once

#include <array>
#include <string_view>

#include "text/cp437.h"
#include "text/message_texts.h"
#include "text/page.h"

namespace stirps::old_new_style_page {

inline constexpr std::string_view kTitle = " Old Style/New Style Dates "_cp;
inline constexpr std::array<PageLine, 7> kIntro = {{
    {1, 2, "Routine for converting a date from"_cp},
    {2, 2, "Old Style (Julian) to New Style"_cp},
    {3, 2, "(Gregorian) or back, as written in"_cp},
    {4, 2, "the region you choose, with its"_cp},
    {5, 2, "weekday and GEDCOM forms. A dual"_cp},
    {6, 2, "year such as 1731/32 may be entered."_cp},
    {8, 2, "Enter date as prompted:"_cp},
}};

inline constexpr std::string_view kStylePrompt = "Old Style or New Style (O/N)? "_cp;
inline constexpr MessageText kNotOldOrNewText = {"That is not O or N.", " Try again."};

inline constexpr std::string_view kRegionTitle = " Where Was the Date Written? "_cp;
inline constexpr std::string_view kRegionFooter = " Move Cursor, Press ENTER "_cp;

}  // namespace stirps::old_new_style_page
