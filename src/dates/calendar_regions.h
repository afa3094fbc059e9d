// Where and when each calendar was in force: the regions a date may have
// been written in, with the day each left the Julian calendar and how it
// numbered its years.
#pragma once

#include <array>
#include <string_view>

#include "dates/birth_date.h"

namespace stirps {

// A region whose years all began on 1 January, as far back as the date
// routines reach.
inline constexpr long long kEveryYearFromJanuary = 0;

struct CalendarRegion {
  std::string_view code;                    // as typed after --region, in any case
  std::array<std::string_view, 2> aliases;  // other codes for it; empty where none
  std::string_view name;
  CalendarDate lastJulianDay;  // followed at once by the first Gregorian day
  CalendarDate firstGregorianDay;
  // Until this year the year number changed on 25 March, so 1 January to
  // 24 March carried the number of the year before (a dual year).
  long long firstYearFromJanuary;
  bool swedishCalendar;  // used the Swedish calendar of 1700-1712
};

// Britain first, where most dual years are met, and Scotland; then the
// others in the order in which they changed. Lists show them so.
inline constexpr std::array<CalendarRegion, 27> kCalendarRegions = {{
    {"GB", {"IE", "US"}, "Britain, Ireland, colonies", {2, 9, 1752}, {14, 9, 1752}, 1752, false},
    {"SCT", {}, "Scotland", {2, 9, 1752}, {14, 9, 1752}, 1600, false},
    {"ES", {}, "Spain and its colonies", {4, 10, 1582}, {15, 10, 1582}, kEveryYearFromJanuary, false},
    {"PT", {}, "Portugal", {4, 10, 1582}, {15, 10, 1582}, kEveryYearFromJanuary, false},
    {"IT", {}, "Most Italian states", {4, 10, 1582}, {15, 10, 1582}, kEveryYearFromJanuary, false},
    {"PL", {}, "Poland", {4, 10, 1582}, {15, 10, 1582}, kEveryYearFromJanuary, false},
    {"FR", {}, "France", {9, 12, 1582}, {20, 12, 1582}, kEveryYearFromJanuary, false},
    {"NL-BRA", {}, "Brabant, Zeeland, Luxembourg", {14, 12, 1582}, {25, 12, 1582}, kEveryYearFromJanuary, false},
    {"NL-HOL", {}, "Holland", {21, 12, 1582}, {1, 1, 1583}, kEveryYearFromJanuary, false},
    {"BE-S", {}, "Spanish Netherlands", {21, 12, 1582}, {1, 1, 1583}, kEveryYearFromJanuary, false},
    {"DE-BAV", {}, "Bavaria, Catholic Germany", {5, 10, 1583}, {16, 10, 1583}, kEveryYearFromJanuary, false},
    {"CZ", {}, "Bohemia and Moravia", {6, 1, 1584}, {17, 1, 1584}, kEveryYearFromJanuary, false},
    {"CH-CATH", {}, "Catholic Swiss cantons", {11, 1, 1584}, {22, 1, 1584}, kEveryYearFromJanuary, false},
    {"HU", {}, "Hungary", {21, 10, 1587}, {1, 11, 1587}, kEveryYearFromJanuary, false},
    {"PRU", {}, "Duchy of Prussia", {22, 8, 1610}, {2, 9, 1610}, kEveryYearFromJanuary, false},
    {"DE-PROT", {}, "Protestant German states", {18, 2, 1700}, {1, 3, 1700}, kEveryYearFromJanuary, false},
    {"DK", {}, "Denmark and Norway", {18, 2, 1700}, {1, 3, 1700}, kEveryYearFromJanuary, false},
    {"NL-GEL", {}, "Gelderland", {30, 6, 1700}, {12, 7, 1700}, kEveryYearFromJanuary, false},
    {"IS", {}, "Iceland", {16, 11, 1700}, {28, 11, 1700}, kEveryYearFromJanuary, false},
    {"NL-UTR", {}, "Utrecht and Overijssel", {30, 11, 1700}, {12, 12, 1700}, kEveryYearFromJanuary, false},
    {"NL-FRI", {}, "Friesland and Groningen", {31, 12, 1700}, {12, 1, 1701}, kEveryYearFromJanuary, false},
    {"CH-PROT", {}, "Protestant Swiss cantons", {31, 12, 1700}, {12, 1, 1701}, kEveryYearFromJanuary, false},
    {"NL-DRE", {}, "Drenthe", {30, 4, 1701}, {12, 5, 1701}, kEveryYearFromJanuary, false},
    {"SE", {"FI"}, "Sweden and Finland", {17, 2, 1753}, {1, 3, 1753}, kEveryYearFromJanuary, true},
    // Handed to the United States, it moved across the date line as it
    // changed calendar: Friday 6 October was followed by Friday 18 October,
    // and the two have one day number.
    {"US-AK", {}, "Alaska", {6, 10, 1867}, {18, 10, 1867}, kEveryYearFromJanuary, false},
    {"RU", {}, "Russia", {31, 1, 1918}, {14, 2, 1918}, kEveryYearFromJanuary, false},
    {"GR", {}, "Greece", {15, 2, 1923}, {1, 3, 1923}, kEveryYearFromJanuary, false},
}};

// Where a date is taken to be written unless another region is named.
inline constexpr std::size_t kDefaultRegionIndex = 0;
static_assert(kCalendarRegions[kDefaultRegionIndex].code == "GB");

// Codes are read in any case: "gb" is GB.
bool SameCode(std::string_view typed, std::string_view code);

// The region with this code or alias; nullptr when none has it.
const CalendarRegion* FindCalendarRegion(std::string_view code);

}  // namespace stirps
