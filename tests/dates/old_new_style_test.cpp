// The Old Style / New Style core: day numbers and their check points, the
// reform of every region, the Swedish calendar, dual years, the calendar in
// force, the dates never written, and the GEDCOM forms. Expected values are
// the calendar-reform notes' own; a walk over every day of years 1000 to
// 9999 checks the arithmetic against calendars stepped here day by day.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <variant>

#include "dates/calendar_regions.h"
#include "dates/date_answer.h"
#include "dates/day_number.h"
#include "dates/old_new_style.h"
#include "dates/old_new_style_answer.h"

namespace stirps::testing {
namespace {

namespace chr = std::chrono;

// Compares the fields directly, so the walk over some 3.3 million days at the end builds text only
// for a day that fails.
bool Same(const CalendarDate& a, const CalendarDate& b) {
  return a.day == b.day && a.month == b.month && a.year == b.year;
}

// Year, month and day without padding, so {30, 2, 1712} gives "1712-2-30". Comparing these texts
// instead of the structs makes a failed expectation print both dates in readable form.
std::string Text(const CalendarDate& d) {
  return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

// An unknown code fails the test but does not stop it: the default region is returned so that the
// reference is always bound to a real table entry. Further failures after this one may only mean
// that the wrong region was used.
const CalendarRegion& Region(std::string_view code) {
  const CalendarRegion* region = FindCalendarRegion(code);
  EXPECT_NE(region, nullptr) << code;
  return region != nullptr ? *region : kCalendarRegions[kDefaultRegionIndex];
}

// The facts of a date typed as a record gives it; fails the test on a refusal.
OldNewStyleFacts Facts(Style style, std::string_view code, long long day, int month, std::string_view year) {
  // The year is read first because its text may hold a dual year, and FactsOfStyleDate wants the
  // parsed TypedYear. Both calls return either a result or a StyleRefusal, so the alternative is
  // checked before std::get, which would throw on the wrong one.
  const auto typed = ReadStyleYear(year);
  if (!std::holds_alternative<TypedYear>(typed)) {
    ADD_FAILURE() << "year " << year << " refused";
    return {};
  }
  const auto facts = FactsOfStyleDate(day, month, std::get<TypedYear>(typed), style, Region(code));
  if (!std::holds_alternative<OldNewStyleFacts>(facts)) {
    ADD_FAILURE() << day << " " << month << " " << year << " in " << code << " refused";
    // Empty facts let the calling test run on, so the mismatches it then reports follow from the
    // refusal already recorded here.
    return {};
  }
  return std::get<OldNewStyleFacts>(facts);
}

constexpr Style kOld = Style::Old;
constexpr Style kNew = Style::New;

TEST(DayNumber, CheckPoints) {
  struct Case {
    Calendar calendar;
    CalendarDate date;
    long long dayNumber;
    std::string_view weekday;
  };
  // Dates are given as day, month, year. The two rows of October 1582 have neighbouring numbers,
  // 2299160 and 2299161: Thursday the 4th (Julian) was followed by Friday the 15th (Gregorian).
  // The two rows for 1 January 1000 differ by 5, the distance between the calendars at that time.
  const Case cases[] = {
      {Calendar::Julian, {1, 1, 1000}, 2086308, "Monday"},
      {Calendar::Gregorian, {1, 1, 1000}, 2086303, "Wednesday"},
      {Calendar::Julian, {4, 10, 1582}, 2299160, "Thursday"},
      {Calendar::Gregorian, {15, 10, 1582}, 2299161, "Friday"},
      {Calendar::Julian, {11, 2, 1732}, 2353712, "Friday"},
      {Calendar::Julian, {2, 9, 1752}, 2361221, "Wednesday"},
      {Calendar::Gregorian, {14, 9, 1752}, 2361222, "Thursday"},
      {Calendar::Gregorian, {1, 1, 2000}, 2451545, "Saturday"},
      {Calendar::Gregorian, {31, 12, 2100}, 2488434, "Friday"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text(c.date));
    EXPECT_EQ(DayNumberOf(c.calendar, c.date), c.dayNumber);
    // The way back is checked with the same row, so the two conversions cannot drift apart at
    // these points.
    EXPECT_EQ(Text(DateOfDayNumber(c.calendar, c.dayNumber)), Text(c.date));
    EXPECT_EQ(WeekdayOfDayNumber(c.dayNumber), c.weekday);
  }
}

// Julian to Gregorian across the rows of the difference table, the
// Julian-only 29 February among them, and the worked examples both ways.
TEST(OldNewStyle, WorkedExamplesAndTheDifferenceTable) {
  struct Case {
    Style style;
    std::string_view region;
    // The year in this field is a 0 that nothing reads; the loop takes the day and month from here
    // and the year from the text below, which can also carry a dual year.
    CalendarDate typed;
    std::string_view year;  // as typed
    CalendarDate julian;
    CalendarDate gregorian;
    std::string_view weekday;
  };
  // The three British rows of 1700 show the difference growing from 10 days to 11. Julian 28
  // February is 10 March; Julian 29 February, a day the Gregorian calendar lacks that year, is 11
  // March; and Julian 1 March is 12 March. The Swedish row goes through one more step: 30 February
  // 1712 there is Julian 29 February, hence 11 March.
  const Case cases[] = {
      {kOld, "GB", {1, 1, 0}, "1000", {1, 1, 1000}, {6, 1, 1000}, "Monday"},
      {kOld, "ES", {4, 10, 0}, "1582", {4, 10, 1582}, {14, 10, 1582}, "Thursday"},
      {kOld, "ES", {5, 10, 0}, "1582", {5, 10, 1582}, {15, 10, 1582}, "Friday"},
      {kOld, "GB", {28, 2, 0}, "1700", {28, 2, 1700}, {10, 3, 1700}, "Wednesday"},
      {kOld, "GB", {29, 2, 0}, "1700", {29, 2, 1700}, {11, 3, 1700}, "Thursday"},
      {kOld, "GB", {1, 3, 0}, "1700", {1, 3, 1700}, {12, 3, 1700}, "Friday"},
      {kOld, "GB", {2, 9, 0}, "1752", {2, 9, 1752}, {13, 9, 1752}, "Wednesday"},
      {kOld, "GB", {11, 2, 0}, "1731/32", {11, 2, 1732}, {22, 2, 1732}, "Friday"},
      {kOld, "GB", {30, 1, 0}, "1648/49", {30, 1, 1649}, {9, 2, 1649}, "Tuesday"},
      {kOld, "RU", {25, 10, 0}, "1917", {25, 10, 1917}, {7, 11, 1917}, "Wednesday"},
      {kNew, "RU", {14, 2, 0}, "1918", {1, 2, 1918}, {14, 2, 1918}, "Thursday"},
      {kNew, "GB", {1, 1, 0}, "2000", {19, 12, 1999}, {1, 1, 2000}, "Saturday"},
      {kOld, "GB", {31, 12, 0}, "2100", {31, 12, 2100}, {14, 1, 2101}, "Friday"},
      {kOld, "SE", {30, 2, 0}, "1712", {29, 2, 1712}, {11, 3, 1712}, "Friday"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.typed.day) + "/" + std::to_string(c.typed.month) + "/" + std::string(c.year) + " " +
                 std::string(c.region));
    const OldNewStyleFacts f = Facts(c.style, c.region, c.typed.day, c.typed.month, c.year);
    EXPECT_EQ(Text(f.julian), Text(c.julian));
    EXPECT_EQ(Text(f.gregorian), Text(c.gregorian));
    EXPECT_EQ(f.weekday, c.weekday);
  }
}

// Ties three things together for each region: the two dates of its table entry, the weekdays on
// which they fell, and the calendar that the facts report on either side of the change.
TEST(CalendarRegions, EveryRegionsChangeWithItsWeekdays) {
  struct Case {
    std::string_view code;
    CalendarDate lastJulian;
    std::string_view lastWeekday;
    CalendarDate firstGregorian;
    std::string_view firstWeekday;
  };
  const Case cases[] = {
      {"GB", {2, 9, 1752}, "Wednesday", {14, 9, 1752}, "Thursday"},
      {"SCT", {2, 9, 1752}, "Wednesday", {14, 9, 1752}, "Thursday"},
      {"ES", {4, 10, 1582}, "Thursday", {15, 10, 1582}, "Friday"},
      {"PT", {4, 10, 1582}, "Thursday", {15, 10, 1582}, "Friday"},
      {"IT", {4, 10, 1582}, "Thursday", {15, 10, 1582}, "Friday"},
      {"PL", {4, 10, 1582}, "Thursday", {15, 10, 1582}, "Friday"},
      {"FR", {9, 12, 1582}, "Sunday", {20, 12, 1582}, "Monday"},
      {"NL-BRA", {14, 12, 1582}, "Friday", {25, 12, 1582}, "Saturday"},
      {"NL-HOL", {21, 12, 1582}, "Friday", {1, 1, 1583}, "Saturday"},
      {"BE-S", {21, 12, 1582}, "Friday", {1, 1, 1583}, "Saturday"},
      {"DE-BAV", {5, 10, 1583}, "Saturday", {16, 10, 1583}, "Sunday"},
      {"CZ", {6, 1, 1584}, "Monday", {17, 1, 1584}, "Tuesday"},
      {"CH-CATH", {11, 1, 1584}, "Saturday", {22, 1, 1584}, "Sunday"},
      {"HU", {21, 10, 1587}, "Saturday", {1, 11, 1587}, "Sunday"},
      {"PRU", {22, 8, 1610}, "Wednesday", {2, 9, 1610}, "Thursday"},
      {"DE-PROT", {18, 2, 1700}, "Sunday", {1, 3, 1700}, "Monday"},
      {"DK", {18, 2, 1700}, "Sunday", {1, 3, 1700}, "Monday"},
      {"NL-GEL", {30, 6, 1700}, "Sunday", {12, 7, 1700}, "Monday"},
      {"IS", {16, 11, 1700}, "Saturday", {28, 11, 1700}, "Sunday"},
      {"NL-UTR", {30, 11, 1700}, "Saturday", {12, 12, 1700}, "Sunday"},
      {"NL-FRI", {31, 12, 1700}, "Tuesday", {12, 1, 1701}, "Wednesday"},
      {"CH-PROT", {31, 12, 1700}, "Tuesday", {12, 1, 1701}, "Wednesday"},
      {"NL-DRE", {30, 4, 1701}, "Wednesday", {12, 5, 1701}, "Thursday"},
      {"SE", {17, 2, 1753}, "Wednesday", {1, 3, 1753}, "Thursday"},
      {"US-AK", {6, 10, 1867}, "Friday", {18, 10, 1867}, "Friday"},
      {"RU", {31, 1, 1918}, "Wednesday", {14, 2, 1918}, "Thursday"},
      {"GR", {15, 2, 1923}, "Wednesday", {1, 3, 1923}, "Thursday"},
  };
  // A region added to the table without a row here fails at this line, so no change date goes
  // unchecked.
  ASSERT_EQ(std::size(cases), kCalendarRegions.size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const CalendarRegion& region = Region(c.code);
    // Lookup also accepts aliases, and Region falls back to the default entry, so this confirms
    // that the entry found is the one the row is about.
    EXPECT_EQ(region.code, c.code);
    EXPECT_EQ(Text(region.lastJulianDay), Text(c.lastJulian));
    EXPECT_EQ(Text(region.firstGregorianDay), Text(c.firstGregorian));
    // Each date is numbered in its own calendar, which makes the two comparable. For Britain,
    // Julian 2 September 1752 is 2361221 and Gregorian 14 September 1752 is 2361222, a difference
    // of 1 although the dates look twelve days apart.
    const long long last = DayNumberOf(Calendar::Julian, region.lastJulianDay);
    const long long first = DayNumberOf(Calendar::Gregorian, region.firstGregorianDay);
    EXPECT_EQ(WeekdayOfDayNumber(last), c.lastWeekday);
    EXPECT_EQ(WeekdayOfDayNumber(first), c.firstWeekday);
    // One day follows the other, but in Alaska, where Friday followed Friday.
    EXPECT_EQ(first - last, c.code == "US-AK" ? 0 : 1);
    // Before the change the region's calendar is Julian, from it Gregorian.
    EXPECT_EQ(Facts(kOld, c.code, c.lastJulian.day, c.lastJulian.month, std::to_string(c.lastJulian.year)).inForce,
              Calendar::Julian);
    EXPECT_EQ(Facts(kNew, c.code, c.firstGregorian.day, c.firstGregorian.month, std::to_string(c.firstGregorian.year))
                  .inForce,
              Calendar::Gregorian);
  }
}

// The pointers are compared, not the contents: an alias must lead to the very same table entry as
// the main code. The default index has to stay on GB for the first check to hold.
TEST(CalendarRegions, CodesAndAliasesInAnyCase) {
  EXPECT_EQ(FindCalendarRegion("gb"), &kCalendarRegions[kDefaultRegionIndex]);
  EXPECT_EQ(FindCalendarRegion("IE"), FindCalendarRegion("GB"));
  EXPECT_EQ(FindCalendarRegion("us"), FindCalendarRegion("GB"));
  EXPECT_EQ(FindCalendarRegion("Fi"), FindCalendarRegion("SE"));
  EXPECT_EQ(FindCalendarRegion("nl-hol")->name, "Holland");
  EXPECT_EQ(FindCalendarRegion("US-AK")->name, "Alaska");
  // Neither a longer code nor the beginning of one may match. "NL" is refused because the Dutch
  // provinces changed at different times and each has its own entry.
  for (const std::string_view unknown : {"", "XX", "NL", "GBR", "G"}) EXPECT_EQ(FindCalendarRegion(unknown), nullptr);
}

// Sweden's calendar of 1700-1712, typed Old Style there, and the calendar
// in force on each side of it.
TEST(OldNewStyle, TheSwedishCalendar) {
  struct Case {
    CalendarDate typed;
    CalendarDate julian;
    CalendarDate gregorian;
    Calendar inForce;
  };
  // Sweden dropped 29 February 1700 and so ran one day ahead of the Julian calendar: its 1 March
  // 1700 is Julian 29 February. The extra 30 February 1712 used that day up again, so 1 March 1712
  // is the same date in both. The first and last two rows lie outside the span and must come out
  // as Julian.
  const Case cases[] = {
      {{28, 2, 1700}, {28, 2, 1700}, {10, 3, 1700}, Calendar::Julian},
      {{1, 3, 1700}, {29, 2, 1700}, {11, 3, 1700}, Calendar::Swedish},
      {{29, 2, 1704}, {28, 2, 1704}, {10, 3, 1704}, Calendar::Swedish},
      {{1, 3, 1704}, {29, 2, 1704}, {11, 3, 1704}, Calendar::Swedish},
      {{29, 2, 1712}, {28, 2, 1712}, {10, 3, 1712}, Calendar::Swedish},
      {{30, 2, 1712}, {29, 2, 1712}, {11, 3, 1712}, Calendar::Swedish},
      {{1, 3, 1712}, {1, 3, 1712}, {12, 3, 1712}, Calendar::Julian},
      {{17, 2, 1753}, {17, 2, 1753}, {28, 2, 1753}, Calendar::Julian},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text(c.typed));
    const OldNewStyleFacts f = Facts(kOld, "SE", c.typed.day, c.typed.month, std::to_string(c.typed.year));
    EXPECT_EQ(Text(f.julian), Text(c.julian));
    EXPECT_EQ(Text(f.gregorian), Text(c.gregorian));
    EXPECT_EQ(f.inForce, c.inForce);
    // The Swedish date is present exactly when that calendar was in force, so callers can test for
    // it instead of comparing dates.
    EXPECT_EQ(f.swedish.has_value(), c.inForce == Calendar::Swedish);
    if (f.swedish) {
      EXPECT_EQ(Text(*f.swedish), Text(c.typed));
    }
    EXPECT_FALSE(f.neverCivil);
  }
  // New Style, the Swedish date is found from the day.
  const OldNewStyleFacts fromNewStyle = Facts(kNew, "FI", 11, 3, "1712");
  // An assertion, not an expectation, because the next line dereferences the optional and must not
  // be reached when it is empty.
  ASSERT_TRUE(fromNewStyle.swedish);
  // FI is an alias of SE. Gregorian 11 March 1712 is Julian 29 February, which Sweden wrote as the
  // 30th.
  EXPECT_EQ(Text(*fromNewStyle.swedish), "1712-2-30");
  // Elsewhere the same dates are Julian.
  EXPECT_EQ(Text(Facts(kOld, "DK", 1, 3, "1704").gregorian), "1704-3-12");
  // The Danish line above gives 12 March for a typed 1 March 1704, 11 days on, where the Swedish
  // row gives 11 March, only 10 days on. The region alone makes the difference.
  EXPECT_FALSE(Facts(kOld, "GB", 1, 3, "1704").swedish);
}

// Dates never written in a region: the typed date, and the last day before
// and the first day after, each in its calendar.
TEST(OldNewStyle, DatesNeverWrittenThereAndTheCalendarInForce) {
  // The last four fields matter only in rows with neverCivil set. Their defaults suit an ordinary
  // change from Julian to Gregorian, so only the Swedish row of 1700 has to name Swedish as the
  // calendar that follows.
  struct Case {
    Style style;
    std::string_view region;
    CalendarDate typed;
    Calendar inForce;
    bool neverCivil;
    CalendarDate before = {};
    Calendar beforeIn = Calendar::Julian;
    CalendarDate after = {};
    Calendar afterIn = Calendar::Gregorian;
  };
  // Two questions are answered separately. The calendar in force goes by the day itself: Old Style
  // 5 September 1752 is Gregorian 16 September, after the British change. Whether the date was
  // ever written goes by its name: anything from the 3rd to the 13th fell in the gap, in either
  // style. New Style 10 September is Julian 30 August, so Julian was in force, yet the name was
  // still never used.
  const Case cases[] = {
      {kOld, "GB", {2, 9, 1752}, Calendar::Julian, false},
      {kOld, "GB", {3, 9, 1752}, Calendar::Gregorian, true, {2, 9, 1752}, Calendar::Julian, {14, 9, 1752}},
      {kOld, "GB", {5, 9, 1752}, Calendar::Gregorian, true, {2, 9, 1752}, Calendar::Julian, {14, 9, 1752}},
      {kOld, "GB", {13, 9, 1752}, Calendar::Gregorian, true, {2, 9, 1752}, Calendar::Julian, {14, 9, 1752}},
      // An Old Style date after the change, written then as New Style.
      {kOld, "GB", {14, 9, 1752}, Calendar::Gregorian, false},
      {kNew, "GB", {10, 9, 1752}, Calendar::Julian, true, {2, 9, 1752}, Calendar::Julian, {14, 9, 1752}},
      {kNew, "GB", {14, 9, 1752}, Calendar::Gregorian, false},
      // A New Style date before the change.
      {kNew, "GB", {22, 2, 1732}, Calendar::Julian, false},
      {kOld, "ES", {5, 10, 1582}, Calendar::Gregorian, true, {4, 10, 1582}, Calendar::Julian, {15, 10, 1582}},
      {kOld, "ES", {15, 10, 1582}, Calendar::Gregorian, false},
      {kOld, "NL-HOL", {25, 12, 1582}, Calendar::Gregorian, true, {21, 12, 1582}, Calendar::Julian, {1, 1, 1583}},
      {kOld, "RU", {25, 10, 1917}, Calendar::Julian, false},
      {kOld, "RU", {1, 2, 1918}, Calendar::Gregorian, true, {31, 1, 1918}, Calendar::Julian, {14, 2, 1918}},
      // Friday 6 October (Julian) and Friday 18 October (Gregorian) share a
      // day number: the calendar the date was typed in tells them apart.
      {kOld, "US-AK", {6, 10, 1867}, Calendar::Julian, false},
      {kNew, "US-AK", {18, 10, 1867}, Calendar::Gregorian, false},
      {kNew, "US-AK", {17, 10, 1867}, Calendar::Julian, true, {6, 10, 1867}, Calendar::Julian, {18, 10, 1867}},
      {kOld, "US-AK", {7, 10, 1867}, Calendar::Gregorian, true, {6, 10, 1867}, Calendar::Julian, {18, 10, 1867}},
      // Sweden left out 29 February 1700, and later changed as others did.
      {kOld,
       "SE",
       {29, 2, 1700},
       Calendar::Swedish,
       true,
       {28, 2, 1700},
       Calendar::Julian,
       {1, 3, 1700},
       Calendar::Swedish},
      {kOld, "SE", {20, 2, 1753}, Calendar::Gregorian, true, {17, 2, 1753}, Calendar::Julian, {1, 3, 1753}},
      {kNew, "SE", {20, 2, 1753}, Calendar::Julian, true, {17, 2, 1753}, Calendar::Julian, {1, 3, 1753}},
      {kNew, "SE", {1, 3, 1753}, Calendar::Gregorian, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text(c.typed) + (c.style == kNew ? " New Style in " : " Old Style in ") + std::string(c.region));
    const OldNewStyleFacts f = Facts(c.style, c.region, c.typed.day, c.typed.month, std::to_string(c.typed.year));
    EXPECT_EQ(f.inForce, c.inForce);
    // Has to stop the test on a mismatch, since the checks below dereference neverCivil.
    ASSERT_EQ(f.neverCivil.has_value(), c.neverCivil);
    if (!c.neverCivil) continue;
    EXPECT_EQ(Text(f.neverCivil->last.date), Text(c.before));
    EXPECT_EQ(f.neverCivil->last.calendar, c.beforeIn);
    EXPECT_EQ(Text(f.neverCivil->first.date), Text(c.after));
    EXPECT_EQ(f.neverCivil->first.calendar, c.afterIn);
  }
}

TEST(StyleYear, DualYearsAreReadAndBadOnesRefused) {
  struct Case {
    std::string_view text;
    long long year;         // from 1 January; 0 when refused
    long long ladyDayYear;  // 0 when not a dual year
    StyleRefusal refusal = StyleRefusal::InvalidDate;
  };
  // The part after the slash is compared with the final digits of the following year, so 2, 32,
  // 732 and 1732 all complete 1731, and 1699/0 completes 1699 because 1700 ends in 0. More than
  // four digits are refused, as in 1731/01732. The first year is judged before the slash part,
  // which is why "999/1000" is an invalid date and not a bad dual year. The row of twenty nines is
  // too large for a long long and must be refused, not wrapped.
  const Case cases[] = {
      {"1752", 1752, 0},
      {" 1752 ", 1752, 0},
      {"1731/32", 1732, 1731},
      {"1731/2", 1732, 1731},
      {"1731/732", 1732, 1731},
      {"1731/1732", 1732, 1731},
      {"1699/00", 1700, 1699},
      {"1699/1700", 1700, 1699},
      {"1699/0", 1700, 1699},
      {"1731 / 32", 1732, 1731},
      {"1731/33", 0, 0, StyleRefusal::DualYearNotNext},
      {"1731/31", 0, 0, StyleRefusal::DualYearNotNext},
      {"1699/01", 0, 0, StyleRefusal::DualYearNotNext},
      {"1731/1733", 0, 0, StyleRefusal::DualYearNotNext},
      {"1731/", 0, 0, StyleRefusal::InvalidDualYear},
      {"1731/x", 0, 0, StyleRefusal::InvalidDualYear},
      {"1731/3x", 0, 0, StyleRefusal::InvalidDualYear},
      {"1731/32/33", 0, 0, StyleRefusal::InvalidDualYear},
      {"1731/01732", 0, 0, StyleRefusal::InvalidDualYear},
      {"1731/-32", 0, 0, StyleRefusal::InvalidDualYear},
      // Not a year of four digits, or a year misread if read in part.
      {"", 0, 0},
      {"x", 0, 0},
      {"999", 0, 0},
      {"10000", 0, 0},
      {"999/1000", 0, 0},
      {"1752.5", 0, 0},
      {"1731-32", 0, 0},
      {"1752x", 0, 0},
      {"/32", 0, 0},
      {"-1752", 0, 0},
      {"99999999999999999999", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    const auto read = ReadStyleYear(c.text);
    // Accepted years have four digits, so 0 is free to mark a row that expects a refusal.
    if (c.year == 0) {
      ASSERT_TRUE(std::holds_alternative<StyleRefusal>(read));
      EXPECT_EQ(std::get<StyleRefusal>(read), c.refusal);
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<TypedYear>(read));
    const TypedYear& year = std::get<TypedYear>(read);
    EXPECT_EQ(year.year, c.year);
    // A missing Lady Day year is turned into the table's 0, so one comparison covers plain and
    // dual years.
    EXPECT_EQ(year.ladyDayYear.value_or(0), c.ladyDayYear);
  }
}

// A dual year, or a day, that the date and region do not allow.
TEST(OldNewStyle, RefusedDatesAndDualYears) {
  struct Case {
    Style style;
    std::string_view region;
    long long day;
    int month;
    std::string_view year;
    StyleRefusal refusal;
  };
  // A dual year needs an Old Style date from 1 January to 24 March, in a region whose year did not
  // yet begin in January. It is then judged by its later year: 30 February 1731/32 fails although
  // 1732 is a leap year, and 29 February 1730/31 fails because 1731 is not. 30 February passes
  // nowhere but in Sweden's own calendar in 1712, so the same date typed as New Style is refused.
  const Case cases[] = {
      {kNew, "GB", 11, 2, "1731/32", StyleRefusal::DualYearNewStyle},
      {kOld, "GB", 25, 3, "1731/32", StyleRefusal::DualYearOutOfSpan},
      {kOld, "GB", 1, 4, "1731/32", StyleRefusal::DualYearOutOfSpan},
      {kOld, "GB", 31, 12, "1731/32", StyleRefusal::DualYearOutOfSpan},
      // 1752 began on 1 January in England, 1600 in Scotland.
      {kOld, "GB", 1, 2, "1751/52", StyleRefusal::YearFromJanuary},
      {kOld, "SCT", 1, 2, "1599/00", StyleRefusal::YearFromJanuary},
      {kOld, "ES", 1, 2, "1600/01", StyleRefusal::YearFromJanuary},
      {kOld, "SE", 1, 2, "1731/32", StyleRefusal::YearFromJanuary},
      // Days the calendar typed does not have.
      {kNew, "GB", 29, 2, "1700", StyleRefusal::InvalidDate},
      {kOld, "GB", 30, 2, "1700", StyleRefusal::InvalidDate},
      {kOld, "SE", 30, 2, "1700", StyleRefusal::InvalidDate},
      {kOld, "GB", 30, 2, "1712", StyleRefusal::InvalidDate},
      {kNew, "SE", 30, 2, "1712", StyleRefusal::InvalidDate},
      {kOld, "SE", 30, 2, "1704", StyleRefusal::InvalidDate},
      {kOld, "GB", 29, 2, "1731/31", StyleRefusal::DualYearNotNext},
      {kOld, "GB", 30, 2, "1731/32", StyleRefusal::InvalidDate},
      {kOld, "GB", 29, 2, "1730/31", StyleRefusal::InvalidDate},
      {kOld, "GB", 31, 4, "1752", StyleRefusal::InvalidDate},
      {kNew, "GB", 29, 2, "1900", StyleRefusal::InvalidDate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month) + "/" + std::string(c.year) + " " +
                 std::string(c.region));
    const auto typed = ReadStyleYear(c.year);
    // A refusal may come from either stage. The row with 1731/31 already fails while the year is
    // read, which leaves no TypedYear to pass on; the others are refused by FactsOfStyleDate.
    if (const auto* refusal = std::get_if<StyleRefusal>(&typed)) {
      EXPECT_EQ(*refusal, c.refusal);
      continue;
    }
    const auto facts = FactsOfStyleDate(c.day, c.month, std::get<TypedYear>(typed), c.style, Region(c.region));
    ASSERT_TRUE(std::holds_alternative<StyleRefusal>(facts));
    EXPECT_EQ(std::get<StyleRefusal>(facts), c.refusal);
  }
}

// The dual year the region's year start gives, whichever way the date was
// typed; and the dates that have none.
TEST(OldNewStyle, TheDualYearAsThenWritten) {
  struct Case {
    Style style;
    std::string_view region;
    CalendarDate typed;
    std::string_view year;
    std::string_view written;
  };
  // A plain 1732 for 11 February in Britain gets its dual year from the region: the day is before
  // 25 March, so the year then running was still 1731. 24 March 1751 is 1750/51, and the next day
  // is plain 1751. Scotland stops at 1600, when its year moved to January, while 1598/99 is still
  // dual there.
  const Case cases[] = {
      {kOld, "GB", {11, 2, 0}, "1732", "11 February 1731/32"},
      {kOld, "US", {11, 2, 0}, "1731/32", "11 February 1731/32"},
      {kNew, "GB", {22, 2, 0}, "1732", "11 February 1731/32"},
      {kOld, "GB", {24, 3, 0}, "1751", "24 March 1750/51"},
      {kOld, "GB", {25, 3, 0}, "1751", "25 March 1751"},
      {kOld, "GB", {1, 1, 0}, "1752", "1 January 1752"},
      {kOld, "GB", {15, 2, 0}, "1699/1700", "15 February 1699/00"},
      {kOld, "GB", {1, 2, 0}, "1600", "1 February 1599/00"},
      {kOld, "SCT", {1, 2, 0}, "1600", "1 February 1600"},
      {kOld, "SCT", {1, 2, 0}, "1598/99", "1 February 1598/99"},
      {kOld, "ES", {11, 2, 0}, "1732", "11 February 1732"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.written));
    const OldNewStyleFacts f = Facts(c.style, c.region, c.typed.day, c.typed.month, c.year);
    // The Julian date is passed whatever style was typed, so New Style 22 February 1732 is also
    // written as 11 February 1731/32.
    EXPECT_EQ(DateAsWritten(f.julian, f.ladyDayYear), c.written);
  }
}

TEST(OldNewStyle, GedcomForms) {
  struct Case {
    Style style;
    std::string_view region;
    CalendarDate typed;
    std::string_view year;
    std::string_view gedcom7;
    std::string_view phrase;
    std::string_view gedcom551;
  };
  // The calendar in force picks the form. Julian dates carry a calendar mark and the year counted
  // from January; Gregorian ones carry none. The phrase is filled when the date alone loses what
  // was written, as with a dual year or Sweden's 30 February, and stays empty for Russia's 25
  // October 1917, where nothing is lost.
  const Case cases[] = {
      {kOld, "GB", {11, 2, 0}, "1731/32", "JULIAN 11 FEB 1732", "11 February 1731/32", "@#DJULIAN@ 11 FEB 1732"},
      {kOld, "GB", {30, 1, 0}, "1648/49", "JULIAN 30 JAN 1649", "30 January 1648/49", "@#DJULIAN@ 30 JAN 1649"},
      {kOld, "RU", {25, 10, 0}, "1917", "JULIAN 25 OCT 1917", "", "@#DJULIAN@ 25 OCT 1917"},
      // A New Style day there: the Gregorian form, whatever was typed.
      {kOld, "ES", {5, 10, 0}, "1582", "15 OCT 1582", "", "15 OCT 1582"},
      {kOld, "GB", {5, 9, 0}, "1752", "16 SEP 1752", "", "16 SEP 1752"},
      {kNew, "GB", {1, 1, 0}, "2000", "1 JAN 2000", "", "1 JAN 2000"},
      // GEDCOM 7.0 has no Swedish calendar: the Julian day, as Sweden wrote it.
      {kOld, "SE", {30, 2, 0}, "1712", "JULIAN 29 FEB 1712", "30 February 1712", "@#DJULIAN@ 29 FEB 1712"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.gedcom7));
    const OldNewStyleFacts f = Facts(c.style, c.region, c.typed.day, c.typed.month, c.year);
    const Gedcom7Date gedcom7 = Gedcom7DateOf(f);
    EXPECT_EQ(gedcom7.date, c.gedcom7);
    EXPECT_EQ(gedcom7.phrase, c.phrase);
    EXPECT_EQ(Gedcom551DateOf(f), c.gedcom551);
  }
}

// The screen lays the answer out in a result window of 43 columns: every
// line of every answer around each region's change, and through its dual
// years, fits inside the frame.
TEST(OldNewStyleLines, FitTheResultWindow) {
  // The 43 columns less one at each side for the frame.
  constexpr std::size_t kInsideWidth = 41;
  std::size_t widest = 0;
  std::string widestLine;
  for (const CalendarRegion& region : kCalendarRegions) {
    // From the year before the change to the year after it, 1751 to 1753 for Britain, so that
    // answers in both calendars and in the gap between them are laid out.
    for (long long year = region.lastJulianDay.year - 1; year <= region.firstGregorianDay.year + 1; ++year) {
      for (int month = 1; month <= 12; ++month) {
        for (long long day = 1; day <= 31; ++day) {
          for (const Style style : {kOld, kNew}) {
            // No dual year is passed in, yet lines with one are still measured, because the facts
            // derive it from the region's year start.
            const auto facts = FactsOfStyleDate(day, month, TypedYear{year, std::nullopt}, style, region);
            // The loops also produce days that do not exist, such as 31 February; these are
            // refused and have no lines to measure.
            if (!std::holds_alternative<OldNewStyleFacts>(facts)) continue;
            for (const std::string& line : OldNewStyleLines(std::get<OldNewStyleFacts>(facts))) {
              // Only the widest line is kept, so a failure reports one line and not thousands. The
              // size is in bytes, which equals columns as long as the lines hold one byte per
              // character.
              if (line.size() > widest) {
                widest = line.size();
                widestLine = line;
              }
            }
          }
        }
      }
    }
  }
  EXPECT_LE(widest, kInsideWidth) << widestLine;
}

// The day after a date, by the Julian rule alone.
CalendarDate NextJulianDay(CalendarDate d) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Every fourth year is a leap year here, century years included, so 28 February 1700 is followed
  // by the 29th. That is where this calendar and the Gregorian one move a day further apart.
  const int length = d.month == 2 && d.year % 4 == 0 ? 29 : kDays[d.month - 1];
  if (++d.day <= length) return d;
  d.day = 1;
  if (++d.month <= 12) return d;
  d.month = 1;
  ++d.year;
  return d;
}

CalendarDate FromChrono(chr::sys_days day) {
  const chr::year_month_day ymd{day};
  // Chrono's day and month convert to unsigned and only when asked. The month needs a second cast
  // to int, because braces do not allow the narrowing from unsigned.
  return {static_cast<unsigned>(ymd.day()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(ymd.year())};
}

// Every day from Gregorian 1 January 1000 to Julian 31 December 9999, by
// day number both ways in both calendars, against the standard library's
// Gregorian calendar, a Julian calendar stepped a day at a time, and the
// weekday routine's own count.
TEST(DayNumber, EveryDayOfYears1000To9999BothWays) {
  chr::sys_days gregorian{chr::year{1000} / chr::January / 1};
  // Both starting dates must name the day numbered 2086303 below: 27 December plus 5 days is 1
  // January. A wrong start would make every comparison fail, however sound the conversions are.
  CalendarDate julian{27, 12, 999};  // 5 days behind in the 10th century
  int failures = 0;
  // The Julian year ends the walk, by which time the Gregorian date has run on to 13 March 10000,
  // 73 days ahead. Five failures end it too, since one mistake in the arithmetic could otherwise
  // report millions of days.
  for (long long n = 2086303; julian.year <= 9999 && failures < 5; ++n) {
    const CalendarDate g = FromChrono(gregorian);
    // The expected dates come from calendars that never use a day number, so an error shared by
    // both conversions, which a mere round trip would miss, still shows up.
    const bool ok = Same(DateOfDayNumber(Calendar::Gregorian, n), g) &&
                    Same(DateOfDayNumber(Calendar::Julian, n), julian) && DayNumberOf(Calendar::Gregorian, g) == n &&
                    DayNumberOf(Calendar::Julian, julian) == n && WeekdayOfDayNumber(n) == WeekdayNameOf(g);
    if (!ok) {
      ++failures;
      ADD_FAILURE() << "day " << n << ": Gregorian " << Text(g) << ", Julian " << Text(julian);
    }
    // The two calendars and the day number advance together, one day per turn, after the
    // comparison. Skipping a step on any path would put them out of line for the rest of the walk.
    gregorian += chr::days{1};
    julian = NextJulianDay(julian);
  }
}

}  // namespace
}  // namespace stirps::testing
