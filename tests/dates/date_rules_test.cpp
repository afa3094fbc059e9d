// What the date and age prompts accept, and how a month entry is matched.
#include "dates/date_rules.h"

#include <gtest/gtest.h>

#include <limits>

#include "dates/date_state.h"
#include "support/harness.h"

namespace stirps::testing {
namespace {

TEST(MonthFromEntry, MatchesTheFirstThreeLettersOfAName) {
  Harness h;
  // The month names are in the startup tables, which must be filled before MonthFromEntry has
  // anything to match against.
  FillStartupTables(h.p.tables);
  struct Case {
    const char* text;
    int month;
  };
  // A 0 means that no month matched. "Sept" and "Janxyz" pass because letters after the third do
  // not count, while "Mai" fails on its third. " jan" fails here since its first three characters
  // are a blank, j and a; the date prompt drops leading blanks before it matches.
  const Case cases[] = {{"jan", 1},  {"JAN", 1}, {"January", 1}, {"Janxyz", 1}, {"Sept", 9}, {"fEB", 2},  {"mAY", 5},
                        {"dec", 12}, {"Ma", 0},  {"Mai", 0},     {"", 0},       {"j", 0},    {" jan", 0}, {"1an", 0}};
  for (const Case& c : cases) EXPECT_EQ(MonthFromEntry(c.text, h.p.tables.monthName), c.month) << c.text;
}

TEST(DateRules, RangesAndFractions) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    bool (*accepted)(double);
    double value;
    bool ok;
  };
  // 15.5 lies inside the day's range and is refused for its fraction alone. 1e300 is a whole
  // number, so the upper bound has to refuse it, and while it is still a double, as it fits no
  // integer type.
  const Case cases[] = {
      {"day", DayAccepted, 1, true},
      {"day", DayAccepted, 31, true},
      {"day", DayAccepted, 0, false},
      {"day", DayAccepted, 32, false},
      {"day", DayAccepted, 15.5, false},
      {"day", DayAccepted, inf, false},
      {"day", DayAccepted, -1, false},
      {"year", YearAccepted, 1000, true},
      {"year", YearAccepted, 9999, true},
      {"year", YearAccepted, 1752, true},
      {"year", YearAccepted, 999, false},
      {"year", YearAccepted, 10000, false},
      {"year", YearAccepted, 1800.5, false},
      {"years", AgeYearsAccepted, 0, true},
      {"years", AgeYearsAccepted, 150, true},
      {"years", AgeYearsAccepted, kMaxAgeYears, true},
      {"years", AgeYearsAccepted, -1, false},
      {"years", AgeYearsAccepted, kMaxAgeYears + 1, false},
      {"years", AgeYearsAccepted, 2.5, false},
      {"years", AgeYearsAccepted, 1e300, false},
      {"years", AgeYearsAccepted, inf, false},
      {"months", AgeMonthsAccepted, 0, true},
      {"months", AgeMonthsAccepted, 11, true},
      {"months", AgeMonthsAccepted, 12, false},
      {"months", AgeMonthsAccepted, 0.5, false},
      {"days", AgeDaysAccepted, 30, true},
      {"days", AgeDaysAccepted, 31, false},
      {"days", AgeDaysAccepted, -0.5, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.accepted(c.value), c.ok) << c.what << " " << c.value;
}

// With no year to go by, 29 February has to pass, since leap years have it, while the 30th can be
// refused at once. 29 February 1900 is therefore caught only when the year has been entered.
TEST(DateRules, DayAgainstMonthBeforeTheYearIsKnown) {
  EXPECT_TRUE(DayFitsMonth(29, 2));
  EXPECT_FALSE(DayFitsMonth(30, 2));
  for (int month : {4, 6, 9, 11}) {
    EXPECT_TRUE(DayFitsMonth(30, month));
    EXPECT_FALSE(DayFitsMonth(31, month)) << month;
  }
  for (int month : {1, 3, 5, 7, 8, 10, 12}) EXPECT_TRUE(DayFitsMonth(31, month)) << month;
}

}  // namespace
}  // namespace stirps::testing
