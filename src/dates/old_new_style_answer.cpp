/*
 * Turns the facts of a converted date, and the table of regions, into plain text without drawing
 * or printing anything. The helpers format one date, day or list cell, and the public functions
 * join those pieces into whole lines or fields. Text for reading spells dates with month names,
 * while the field functions give them in ISO form. Nothing is kept between calls, so the region
 * list is measured and built anew each time.
 */
#include "dates/old_new_style_answer.h"

#include <algorithm>
#include <cstdio>

#include "dates/date_answer.h"
#include "dates/months.h"

namespace stirps {

namespace {

// Indexed by Calendar.
constexpr std::array<std::string_view, 3> kCalendarNames = {"Julian", "Gregorian", "Swedish"};
// Same order as kCalendarNames, because NameIn reads either array with the same index.
constexpr std::array<std::string_view, 3> kStyleNames = {"Old Style", "New Style", "Swedish"};
// NameIn uses the enum value as an index, so reordering Calendar would silently swap names; this
// stops the build instead.
static_assert(static_cast<std::size_t>(Calendar::Julian) == 0 && static_cast<std::size_t>(Calendar::Gregorian) == 1 &&
              static_cast<std::size_t>(Calendar::Swedish) == 2);

constexpr MessageText kInvalidDualYearText = {"That is an invalid dual year.", " Try again."};
constexpr MessageText kDualYearNotNextText = {"The second year must follow the first.", " Try again."};
constexpr MessageText kDualYearOutOfSpanText = {"Dual years are for 1 Jan to 24 Mar.", " Try again."};
constexpr MessageText kYearFromJanuaryText = {"No dual year: the year began 1 Jan.", " Try again."};
constexpr MessageText kDualYearNewStyleText = {"A dual year is an Old Style date.", " Try again."};

// The first three headings also set the least width of their columns in RegionListLines.
constexpr std::string_view kListHeading[] = {"Code", "Region", "Last Julian day", "First Gregorian day"};
constexpr std::size_t kListGap = 2;  // blanks between the list's columns

std::string_view NameIn(const std::array<std::string_view, 3>& names, Calendar calendar) {
  // There is no range check: a fourth Calendar value would need an entry in both name arrays.
  return names[static_cast<std::size_t>(calendar)];
}

std::string IsoDate(const CalendarDate& date) {
  // Room for a year of 20 characters with two-digit month and day; snprintf would cut anything
  // longer rather than overrun.
  char text[32];
  std::snprintf(text, sizeof text, "%04lld-%02d-%02lld", date.year, date.month, date.day);
  return text;
}

// The calendar matters as much as the date: 2 Sep 1752 is a Wednesday in the Julian calendar but a
// Saturday in the Gregorian.
std::string_view WeekdayOf(const CivilDay& day) { return WeekdayOfDayNumber(DayNumberOf(day.calendar, day.date)); }

// "2 Sep 1752".
std::string ShortDate(const CalendarDate& date) {
  const std::string_view month = MonthAbbreviation(date.month);
  return std::to_string(date.day) + " " + std::string(month) + " " + std::to_string(date.year);
}

// "Wed 2 Sep 1752".
std::string ShortDay(const CivilDay& day) {
  return std::string(WeekdayOf(day).substr(0, 3)) + " " + ShortDate(day.date);
}

// "Wednesday 2 September 1752 (Old Style)".
std::string CivilDayLine(const CivilDay& day) {
  return std::string(WeekdayOf(day)) + " " + DateAsWritten(day.date) + " (" +
         std::string(NameIn(kStyleNames, day.calendar)) + ")";
}

std::string DatedLine(Calendar calendar, std::string_view weekday, const std::string& date) {
  return std::string(NameIn(kStyleNames, calendar)) + ": " + std::string(weekday) + " " + date;
}

std::string Codes(const CalendarRegion& region) {
  std::string codes(region.code);
  for (const std::string_view alias : region.aliases) {
    // Empty aliases are skipped, as each would add a stray blank and could widen the codes column.
    if (!alias.empty()) codes += " " + std::string(alias);
  }
  return codes;
}

std::string Padded(std::string text, std::size_t width) {
  // The max keeps a text longer than the width whole; resize alone would cut it.
  text.resize(std::max(width, text.size()), ' ');
  return text;
}

}  // namespace

MessageText StyleRefusalText(StyleRefusal refusal) {
  switch (refusal) {
    case StyleRefusal::InvalidDualYear: return kInvalidDualYearText;
    case StyleRefusal::DualYearNotNext: return kDualYearNotNextText;
    case StyleRefusal::DualYearOutOfSpan: return kDualYearOutOfSpanText;
    case StyleRefusal::YearFromJanuary: return kYearFromJanuaryText;
    case StyleRefusal::DualYearNewStyle: return kDualYearNewStyleText;
    // Leaves the switch for the shared return below. With no default, a compiler can warn when a
    // new refusal has no case here.
    case StyleRefusal::InvalidDate: break;
  }
  return kInvalidDateText;
}

std::vector<std::string> OldNewStyleLines(const OldNewStyleFacts& facts) {
  std::vector<std::string> lines;
  // The same weekday goes on each dated line, since the calendars only name one day differently.
  // The Julian line alone passes ladyDayYear on.
  lines.push_back(DatedLine(Calendar::Julian, facts.weekday, DateAsWritten(facts.julian, facts.ladyDayYear)));
  // Present for some dates only, so the number of lines varies and a window must be sized from the
  // result.
  if (facts.swedish) lines.push_back(DatedLine(Calendar::Swedish, facts.weekday, DateAsWritten(*facts.swedish)));
  lines.push_back(DatedLine(Calendar::Gregorian, facts.weekday, DateAsWritten(facts.gregorian)));
  lines.push_back("Region: " + std::string(facts.region->name));
  lines.push_back("Calendar in force: " + std::string(NameIn(kCalendarNames, facts.inForce)));
  // The typed date fell in the gap of a calendar change. The last three lines read as one
  // sentence, so their order matters: "Wednesday 2 September 1752 (Old Style)", "was followed by",
  // "Thursday 14 September 1752 (New Style)".
  if (facts.neverCivil) {
    lines.push_back("Never a date there: " + DateAsWritten(facts.typed.date));
    lines.push_back(CivilDayLine(facts.neverCivil->last));
    lines.push_back("was followed by");
    lines.push_back(CivilDayLine(facts.neverCivil->first));
  }
  const Gedcom7Date gedcom7 = Gedcom7DateOf(facts);
  lines.push_back("GEDCOM 7: " + gedcom7.date);
  if (!gedcom7.phrase.empty()) lines.push_back("with PHRASE " + gedcom7.phrase);
  lines.push_back("GEDCOM 5.5.1: " + Gedcom551DateOf(facts));
  return lines;
}

std::array<std::string, 4> OldNewStyleFields(const OldNewStyleFacts& facts) {
  std::string inForce(NameIn(kCalendarNames, facts.inForce));
  // Folds A to Z by hand, so the result does not depend on the locale: "Gregorian" becomes
  // "gregorian".
  std::transform(inForce.begin(), inForce.end(), inForce.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return {IsoDate(facts.julian), IsoDate(facts.gregorian), std::string(facts.weekday), inForce};
}

std::vector<std::string> RegionListLines() {
  // Widths start at the headings and grow to the longest cell. "Last Julian day" has 15 characters
  // and "Wed 2 Sep 1752" 14, so a column of such days stays at 15, and 17 with the gap.
  std::size_t codesWidth = kListHeading[0].size();
  std::size_t nameWidth = kListHeading[1].size();
  std::size_t dayWidth = kListHeading[2].size();
  for (const CalendarRegion& region : kCalendarRegions) {
    codesWidth = std::max(codesWidth, Codes(region).size());
    nameWidth = std::max(nameWidth, region.name.size());
    dayWidth = std::max(dayWidth, ShortDay({region.lastJulianDay, Calendar::Julian}).size());
  }
  const auto row = [&](const std::string& codes, std::string_view name, const std::string& last,
                       const std::string& first) {
    // The last column is not padded, which keeps trailing blanks off the lines.
    return Padded(codes, codesWidth + kListGap) + Padded(std::string(name), nameWidth + kListGap) +
           Padded(last, dayWidth + kListGap) + first;
  };
  std::vector<std::string> lines;
  lines.push_back(
      row(std::string(kListHeading[0]), kListHeading[1], std::string(kListHeading[2]), std::string(kListHeading[3])));
  // Exactly one line a region, straight after the heading and in table order: RegionListRows cuts
  // the list by that count, and ChooseRegion turns a line's position back into an index.
  for (const CalendarRegion& region : kCalendarRegions) {
    lines.push_back(row(Codes(region), region.name, ShortDay({region.lastJulianDay, Calendar::Julian}),
                        ShortDay({region.firstGregorianDay, Calendar::Gregorian})));
  }
  // A second pass, so that the notes follow all the regions. A region may get two notes, one or
  // none.
  for (const CalendarRegion& region : kCalendarRegions) {
    if (region.firstYearFromJanuary != kEveryYearFromJanuary) {
      // The stored year is the first to begin in January, so the old custom ended the year before:
      // 1752 gives "until 1751".
      lines.push_back(std::string(region.code) + ": years began on 25 March until " +
                      std::to_string(region.firstYearFromJanuary - 1));
    }
    if (region.swedishCalendar) {
      lines.push_back(std::string(region.code) + ": the Swedish calendar from " + ShortDate(kFirstSwedishDay) + " to " +
                      ShortDate(kLastSwedishDay));
    }
  }
  return lines;
}

std::array<std::string, 4> RegionFields(const CalendarRegion& region) {
  return {Codes(region), std::string(region.name), IsoDate(region.lastJulianDay), IsoDate(region.firstGregorianDay)};
}

}  // namespace stirps
