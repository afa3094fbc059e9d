// The birth date from a death date and an age at death.
#include "dates/birth_date.h"

#include <gtest/gtest.h>

namespace stirps {
namespace {

// Dates are written day, month, year, but an age is years, months, days: {72, 11, 30} is 72 years,
// 11 months and 30 days.
struct BirthCase {
  const char* what;
  CalendarDate death;
  AgeAtDeath age;
  CalendarDate birth;
};

TEST(BirthDate, ExamplesAndBorrows) {
  // A day of zero or less borrows. For "both borrows", 15 - 20 + 31 gives day 26, the month
  // becomes 1 - 1 - 1 + 12 = 11, and the year 1900 - 30 - 1 = 1869. With no months in the age the
  // borrow is February's own length, as in 10 - 15 + 28 = 23; with months it is 31, and the result
  // may then need clamping: 1 July less 2 months 1 day reaches 31 April, so 30 April.
  const BirthCase cases[] = {
      {"February 1900 has 28 days", {10, 3, 1900}, {0, 0, 15}, {23, 2, 1900}},
      {"February of the birth year 1904 has 29", {10, 3, 1905}, {1, 0, 15}, {24, 2, 1904}},
      {"31 borrowed when the age has months", {10, 5, 1900}, {0, 2, 15}, {26, 2, 1900}},
      {"31 May less a month is clamped", {31, 5, 1900}, {0, 1, 0}, {30, 4, 1900}},
      {"a day that fits is not moved", {29, 5, 1900}, {0, 1, 5}, {24, 4, 1900}},
      {"borrowed 31 clamped to April", {1, 7, 1900}, {0, 2, 1}, {30, 4, 1900}},
      {"borrowed 31 clamped to February", {1, 4, 1900}, {0, 1, 1}, {28, 2, 1900}},
      {"both borrows", {15, 1, 1900}, {30, 1, 20}, {26, 11, 1869}},
      {"largest months and days", {31, 12, 1950}, {72, 11, 30}, {1, 1, 1878}},
      {"years only", {20, 3, 1760}, {10, 0, 0}, {20, 3, 1750}},
      {"no age at all", {15, 6, 1900}, {0, 0, 0}, {15, 6, 1900}},
      {"day borrow crosses the year", {10, 1, 1900}, {0, 0, 15}, {26, 12, 1899}},
      // One borrow would leave the day at -1 in February: borrow January too.
      {"second borrow", {1, 3, 1900}, {0, 0, 30}, {30, 1, 1900}},
      {"second borrow lands on 31 January", {2, 3, 1900}, {0, 0, 30}, {31, 1, 1900}},
      {"second borrow in a leap year", {1, 3, 1904}, {0, 0, 30}, {31, 1, 1904}},
      {"second borrow in the birth year", {1, 3, 1901}, {1, 0, 29}, {31, 1, 1900}},
      {"one borrow enough in a leap February", {1, 3, 1904}, {0, 0, 29}, {1, 2, 1904}},
      {"birth year before one", {30, 9, 1000}, {99999, 0, 0}, {30, 9, -98999}},
      {"negative year, leap by the same rule", {1, 3, 1000}, {1004, 0, 1}, {29, 2, -4}},
  };
  for (const BirthCase& c : cases) {
    // Day, month and year are checked apart, so a failure shows which part of the borrowing went
    // astray.
    const CalendarDate b = ComputeBirthDate(c.death, c.age);
    EXPECT_EQ(b.day, c.birth.day) << c.what;
    EXPECT_EQ(b.month, c.birth.month) << c.what;
    EXPECT_EQ(b.year, c.birth.year) << c.what;
  }
}

// Clamping shortens the day to the month's last one and never carries into the next month: 31
// February becomes 28 in 1900 and 29 in 1904.
TEST(ClampBirthDay, OnlyADayPastTheMonthsEndMoves) {
  struct Case {
    CalendarDate in;
    long long day;
  };
  const Case cases[] = {{{31, 4, 1900}, 30}, {{30, 4, 1900}, 30},  {{31, 2, 1900}, 28}, {{31, 2, 1904}, 29},
                        {{29, 2, 2000}, 29}, {{31, 12, 1900}, 31}, {{1, 6, 1900}, 1}};
  for (const Case& c : cases) {
    // The call changes its argument in place, so a copy is passed and c.in stays as the reference
    // for the month and year.
    CalendarDate d = c.in;
    ClampBirthDay(d);
    EXPECT_EQ(d.day, c.day) << c.in.day << "/" << c.in.month << "/" << c.in.year;
    EXPECT_EQ(d.month, c.in.month);
    EXPECT_EQ(d.year, c.in.year);
  }
}

}  // namespace
}  // namespace stirps
