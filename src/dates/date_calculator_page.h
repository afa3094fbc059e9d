// The introductions of the two date calculators.
#pragma once

#include <array>
#include <string_view>

#include "text/cp437.h"
#include "text/page.h"

namespace stirps::date_calculator_page {

inline constexpr std::string_view kDayOfWeekTitle = " Day of Week From Date "_cp;
// RunDayOfWeek opens its window with height 6 for lines numbered up to 4; a line added below needs
// more height there.
inline constexpr std::array<PageLine, 3> kDayOfWeekIntro = {{
    {1, 2, "Routine for finding day of week for"_cp},
    {2, 2, "a given date. Valid after 1752."_cp},
    {4, 2, "Enter date as prompted:"_cp},
}};

inline constexpr std::string_view kDateOfBirthTitle = " Date of Birth From Age "_cp;
// The last line is numbered 7 and RunDateOfBirth asks for height 9, the same margin of two as
// above. Number 6 is skipped to set the prompt apart.
inline constexpr std::array<PageLine, 6> kDateOfBirthIntro = {{
    {1, 2, "Routine for finding date of birth"_cp},
    {2, 2, "from age at date of death. Actual"_cp},
    {3, 2, "date of birth may vary by a day"_cp},
    {4, 2, "or so because of the way age was"_cp},
    {5, 2, "originally figured."_cp},
    {7, 2, "Enter dates died and age at death:"_cp},
}};

}  // namespace stirps::date_calculator_page
