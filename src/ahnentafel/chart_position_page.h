// The fixed texts of "Chart No. for Ahnen. Number".
#pragma once

#include <array>
#include <string_view>

#include "text/cp437.h"

namespace stirps::chart_position_page {

// Supplies the words ChartPosition shows: title and help text for its introduction window, and the
// prompt for the number it reads.
inline constexpr std::string_view kTitle = " Ahnentafel Chart Positions "_cp;

// Each string is one window row, though the source sets two side by side. ChartPosition opens its
// window 8 high for these six, so a change in their number must be matched there.
inline constexpr std::array<std::string_view, 6> kHelpLines = {
    "This routine will calculate a chart"_cp, "number and position within the chart"_cp,
    "for a given ancestor [ahnentafel]"_cp,   "number. If the ancestor appears on"_cp,
    "more than one chart, that position"_cp,  "is also given."_cp,
};

inline constexpr std::string_view kPrompt = "Enter ancestor [ahnentafel] No.: "_cp;

}  // namespace stirps::chart_position_page
