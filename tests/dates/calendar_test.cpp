// The leap-year rule and the weekday day count, checked against the
// standard library's proleptic Gregorian calendar.
#include "dates/calendar.h"

#include <gtest/gtest.h>

#include <chrono>

#include "dates/date_state.h"
#include "support/harness.h"

namespace stirps::testing {
namespace {

namespace chr = std::chrono;

TEST(FebruaryDays, FollowsTheGregorianRuleInEveryYear) {
  struct Case {
    long long year;
    int days;
  };
  const Case cases[] = {{1900, 28}, {2000, 29}, {1904, 29}, {2400, 29}, {3000, 28}, {1999, 28}, {1752, 29},
                        {1700, 28}, {1600, 29}, {0, 29},    {-4, 29},   {-100, 28}, {-400, 29}, {-1, 28}};
  for (const Case& c : cases) EXPECT_EQ(februaryDays(c.year), c.days) << c.year;
}

// Index into the start-up table (1 is Thursday) that a chrono weekday
// should give.
int ExpectedIndex(chr::weekday wd) { return static_cast<int>((wd.c_encoding() + 7 - 4) % 7) + 1; }

long long CountFor(chr::sys_days d) {
  const chr::year_month_day ymd{d};
  return CountWeekdayDays(static_cast<unsigned>(ymd.day()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                          static_cast<int>(ymd.year()));
}

// Walks every day of [first, last], checking that the count moves on by
// exactly one each day and names the same weekday as chrono.
void CheckAgainstChrono(chr::year_month_day first, chr::year_month_day last) {
  const chr::sys_days end{last};
  const long long offset = CountFor(chr::sys_days{first}) - chr::sys_days{first}.time_since_epoch().count();
  int failures = 0;
  for (chr::sys_days d{first}; d <= end && failures < 5; d += chr::days{1}) {
    const long long count = CountFor(d);
    if (count - d.time_since_epoch().count() != offset || WeekdayIndexOf(count) != ExpectedIndex(chr::weekday{d})) {
      ++failures;
      const chr::year_month_day ymd{d};
      ADD_FAILURE() << static_cast<int>(ymd.year()) << "-" << static_cast<unsigned>(ymd.month()) << "-"
                    << static_cast<unsigned>(ymd.day()) << " count " << count;
    }
  }
}

TEST(WeekdayDayCount, AgreesWithChronoFrom1000To9999) {
  CheckAgainstChrono(chr::year{1000} / chr::January / 1, chr::year{9999} / chr::December / 31);
}

// Birth years computed from large ages fall before zero; the count must
// still step one day a day there and across year 0.
TEST(WeekdayDayCount, AgreesWithChronoBeforeYearOne) {
  CheckAgainstChrono(chr::year{-2400} / chr::January / 1, chr::year{999} / chr::December / 31);
}

TEST(WeekdayDayCount, RepeatsEvery400YearsFarBack) {
  // 400 Gregorian years are 146097 days, a whole number of weeks.
  for (long long year : {-99000LL, -98999LL, -50001LL, -401LL}) {
    for (int month : {1, 2, 3, 12}) {
      EXPECT_EQ(CountWeekdayDays(1, month, year + 400) - CountWeekdayDays(1, month, year), 146097)
          << year << "/" << month;
    }
  }
}

TEST(WeekdayIndex, IsTheNonNegativeRemainderPlusOne) {
  struct Case {
    long long count;
    int index;
  };
  const Case cases[] = {{0, 1}, {6, 7}, {7, 1}, {-1, 7}, {-6, 2}, {-7, 1}, {-8, 7}, {730846, 5}};
  for (const Case& c : cases) EXPECT_EQ(WeekdayIndexOf(c.count), c.index) << c.count;
}

TEST(WeekdayDayCount, WorkedExamplesAndNamedDates) {
  Harness h;
  FillStartupTables(h.p.tables);
  struct Case {
    int day, month, year;
    long long count;  // 0: not given
    const char* weekday;
  };
  const Case cases[] = {
      {1, 1, 2001, 730846, "Monday"}, {29, 2, 2000, 730539, "Tuesday"}, {1, 1, 1753, 640266, "Monday"},
      {4, 7, 1776, 0, "Thursday"},    {1, 1, 1800, 0, "Wednesday"},     {1, 1, 1900, 0, "Monday"},
      {1, 3, 1900, 0, "Thursday"},    {1, 3, 2000, 0, "Wednesday"},     {31, 12, 1999, 0, "Friday"},
      {29, 2, 2400, 0, "Tuesday"},    {31, 12, 9999, 0, "Friday"},      {1, 1, 1000, 0, "Wednesday"},
      {14, 9, 1752, 0, "Thursday"},   {2, 9, 1752, 0, "Saturday"},
  };
  for (const Case& c : cases) {
    const long long count = CountWeekdayDays(c.day, c.month, c.year);
    if (c.count != 0) {
      EXPECT_EQ(count, c.count) << c.day << "/" << c.month << "/" << c.year;
    }
    EXPECT_EQ(h.p.tables.weekdayName[static_cast<std::size_t>(WeekdayIndexOf(count))], c.weekday)
        << c.day << "/" << c.month << "/" << c.year;
  }
}

}  // namespace
}  // namespace stirps::testing
