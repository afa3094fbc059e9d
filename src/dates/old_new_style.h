// Old Style and New Style: a date as a record gives it, read in the
// calendar it was written in, and the facts of that day in a region: its
// Julian and Gregorian dates, its weekday, the calendar in force there, and
// the dual year where the region's years began on 25 March.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "dates/birth_date.h"
#include "dates/calendar_regions.h"
#include "dates/day_number.h"

namespace stirps {

// Old Style is the Julian calendar (in Sweden from 1 March 1700 to
// 30 February 1712, the Swedish); New Style the Gregorian.
enum class Style { Old, New };

// Why a date is refused.
enum class StyleRefusal {
  InvalidDate,        // no such day in the calendar typed, or not a year of four digits
  InvalidDualYear,    // after the slash, something other than the next year's last digits
  DualYearNotNext,    // the second year is not the first plus one: 1731/33
  DualYearOutOfSpan,  // a dual year on a day outside 1 January to 24 March
  YearFromJanuary,    // a dual year for a year that began on 1 January there
  DualYearNewStyle,   // a dual year is an Old Style date
};

// The year as typed: counted from 1 January, and for a dual year ("1731/32")
// the first part, the year as then counted from 25 March.
struct TypedYear {
  long long year = 0;
  std::optional<long long> ladyDayYear;
};

// "1752", "1731/32", "1731/2", "1699/00", "1699/1700": four digits, and
// after a slash the next year or its last digits. Blanks around are
// ignored; anything else is refused rather than read in part.
std::variant<TypedYear, StyleRefusal> ReadStyleYear(std::string_view text);

// Whether some calendar gives the month that many days: as DayFitsMonth
// judges before the year is known, and also the Swedish 30 February.
bool DayFitsMonthInSomeCalendar(double day, int month);

// A day as a region named it.
struct CivilDay {
  CalendarDate date;
  Calendar calendar = Calendar::Julian;
};

// A region leaving one calendar: its last day in it, and the day that
// followed, the first of the next. No date between them was ever written.
struct CalendarChange {
  CivilDay last;
  CivilDay first;
};

// Every change of calendar in the region, in order (Sweden's three).
std::vector<CalendarChange> CalendarChangesOf(const CalendarRegion& region);

struct OldNewStyleFacts {
  const CalendarRegion* region = nullptr;
  CivilDay typed;  // the date as typed, its year counted from 1 January
  long long dayNumber = 0;
  std::string_view weekday;              // one of kWeekdayNames
  CalendarDate julian;                   // Old Style, the year counted from 1 January
  CalendarDate gregorian;                // New Style
  std::optional<CalendarDate> swedish;   // while the Swedish calendar was in force
  std::optional<long long> ladyDayYear;  // the Julian date's year as counted from 25 March, where it differs
  Calendar inForce = Calendar::Julian;   // in the region on that day
  // The typed date was never a date there: the change whose days it fell between.
  std::optional<CalendarChange> neverCivil;
};

// The facts of the date typed in a region, or why it is refused. Day and
// month have passed the date prompts' own checks (1-31, 1-12).
std::variant<OldNewStyleFacts, StyleRefusal> FactsOfStyleDate(long long day, int month, const TypedYear& year,
                                                              Style style, const CalendarRegion& region);

// "11 February 1731/32": a date as written, with its dual year if it has one.
std::string DateAsWritten(const CalendarDate& date, std::optional<long long> ladyDayYear = std::nullopt);

// GEDCOM 7.0: the day in the calendar in force ("JULIAN 11 FEB 1732", or
// "22 FEB 1732" for a Gregorian day), and a PHRASE giving the date as then
// written where that was other than the value says (a dual year, a Swedish
// date); empty where none.
struct Gedcom7Date {
  std::string date;
  std::string phrase;
};
Gedcom7Date Gedcom7DateOf(const OldNewStyleFacts& facts);

// GEDCOM 5.5.1: "@#DJULIAN@ 11 FEB 1732", or the Gregorian "22 FEB 1732".
std::string Gedcom551DateOf(const OldNewStyleFacts& facts);

}  // namespace stirps
