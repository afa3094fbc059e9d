// The diagram of one section and its parts, with their legal descriptions
// and acreages, the length units in the left margin and the section's
// width under it. Every row is 75 cells wide.
#pragma once

#include <array>
#include <string_view>

#include "platform/cp437.h"

namespace stirps::section_measurements_page {

inline constexpr std::string_view kTitle = " Section Land Measurements [Not to Scale] "_cp;
inline constexpr std::string_view kFooter = " Press ENTER to Continue "_cp;

// Window rows 1 to 22, in order.
inline constexpr std::array<std::string_view, 22> kRows = {
    "5 Acres, S. 1/2 of┌──────┬──────┬─────────────┬───────────────────────────┐"_cp,
    "N.W. 1/4 of N.W.  │______│  10  │             │                           │"_cp,
    "1/4 of N.W. 1/4-->│      │ Acres│ N.E. 1/4 of │                           │"_cp,
    "                  ├──────┴──────┤ N.W. 1/4    │                           │"_cp,
    "S. 1/2 of N.W.--->│   20 Acres  │  40 Acres   │      North East 1/4       │"_cp,
    "1/4 of N.W. 1/4   │             │             │                           │"_cp,
    "                  ├─────────────┴─────────────┤     1 Quarter Section     │"_cp,
    "                  │                           │         160 Acres         │"_cp,
    "  1 SECTION       │    S. 1/2 of N.W. 1/4     │                           │"_cp,
    "  1 SQUARE MILE   │          80 Acres         │                           │"_cp,
    "640 ACRES         │                           │                           │"_cp,
    "                  ├───────────────────────────┴───────────────────────────┤"_cp,
    "                  │                                                       │"_cp,
    "                  │                                                       │"_cp,
    "  1 rod=16.5 ft   │                       South 1/2                       │"_cp,
    "  1 chain=66 ft   │                                                       │"_cp,
    "  4 rods=1 chain  │                      1/2 Section                      │"_cp,
    " 80 chains=1 mile │                       320 Acres                       │"_cp,
    "320 rods=5,280 ft │                                                       │"_cp,
    "320 rods=1 mile   │                                                       │"_cp,
    "                  └───────────────────────────────────────────────────────┘"_cp,
    "                  <───────────────────5,280 feet──────────────────────────>"_cp,
};

}  // namespace stirps::section_measurements_page
