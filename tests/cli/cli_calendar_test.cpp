// "stirps calendar": the full answer and --plain for the worked examples,
// the region list, refusals and the command line's own faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "run_cli.h"

namespace stirps::testing {
namespace {

// Runs the calendar sub-command through RunCli and compares exit status, standard output and error
// output with literal text. These rows fix the wording and line order of the long answer, and the
// later tests lean on them: one compares differently typed runs with each other, another gives the
// same days as tab-separated fields. The region list supplies the changeover days that decide
// which calendar is in force in the dated rows. Refused dates end with status 1, and a malformed
// command line ends with status 2 and a pointer to the help.
TEST(CliCalendar, FullAnswers) {
  // Without --new the typed day is Old Style. 5 September 1752 plus 11 days is 16 September New
  // Style, past the British change, so Gregorian is in force and the GEDCOM lines carry the New
  // Style date. With --new, 10 September goes back 11 days to 30 August, before the change, so
  // Julian is in force. Both typed dates lie between 2 and 14 September, hence the "Never a date
  // there" lines. The PHRASE line appears where the GEDCOM date differs from the date as written:
  // a dual year, or the Swedish 30 February, which is 29 February Julian.
  CheckAll({
      {{"calendar", "11", "Feb", "1731/32"},
       {0,
        "Old Style: Friday 11 February 1731/32\n"
        "New Style: Friday 22 February 1732\n"
        "Region: Britain, Ireland, colonies\n"
        "Calendar in force: Julian\n"
        "GEDCOM 7: JULIAN 11 FEB 1732\n"
        "with PHRASE 11 February 1731/32\n"
        "GEDCOM 5.5.1: @#DJULIAN@ 11 FEB 1732\n",
        ""}},
      {{"calendar", "30", "jan", "1648/49"},
       {0,
        "Old Style: Tuesday 30 January 1648/49\n"
        "New Style: Tuesday 9 February 1649\n"
        "Region: Britain, Ireland, colonies\n"
        "Calendar in force: Julian\n"
        "GEDCOM 7: JULIAN 30 JAN 1649\n"
        "with PHRASE 30 January 1648/49\n"
        "GEDCOM 5.5.1: @#DJULIAN@ 30 JAN 1649\n",
        ""}},
      {{"calendar", "--region", "ES", "4", "Oct", "1582"},
       {0,
        "Old Style: Thursday 4 October 1582\n"
        "New Style: Thursday 14 October 1582\n"
        "Region: Spain and its colonies\n"
        "Calendar in force: Julian\n"
        "GEDCOM 7: JULIAN 4 OCT 1582\n"
        "GEDCOM 5.5.1: @#DJULIAN@ 4 OCT 1582\n",
        ""}},
      {{"calendar", "--region=es", "5", "10", "1582"},
       {0,
        "Old Style: Friday 5 October 1582\n"
        "New Style: Friday 15 October 1582\n"
        "Region: Spain and its colonies\n"
        "Calendar in force: Gregorian\n"
        "Never a date there: 5 October 1582\n"
        "Thursday 4 October 1582 (Old Style)\n"
        "was followed by\n"
        "Friday 15 October 1582 (New Style)\n"
        "GEDCOM 7: 15 OCT 1582\n"
        "GEDCOM 5.5.1: 15 OCT 1582\n",
        ""}},
      {{"calendar", "25", "Oct", "1917", "--region", "RU"},
       {0,
        "Old Style: Wednesday 25 October 1917\n"
        "New Style: Wednesday 7 November 1917\n"
        "Region: Russia\n"
        "Calendar in force: Julian\n"
        "GEDCOM 7: JULIAN 25 OCT 1917\n"
        "GEDCOM 5.5.1: @#DJULIAN@ 25 OCT 1917\n",
        ""}},
      {{"calendar", "5", "Sep", "1752"},
       {0,
        "Old Style: Saturday 5 September 1752\n"
        "New Style: Saturday 16 September 1752\n"
        "Region: Britain, Ireland, colonies\n"
        "Calendar in force: Gregorian\n"
        "Never a date there: 5 September 1752\n"
        "Wednesday 2 September 1752 (Old Style)\n"
        "was followed by\n"
        "Thursday 14 September 1752 (New Style)\n"
        "GEDCOM 7: 16 SEP 1752\n"
        "GEDCOM 5.5.1: 16 SEP 1752\n",
        ""}},
      {{"calendar", "--new", "10", "Sep", "1752"},
       {0,
        "Old Style: Sunday 30 August 1752\n"
        "New Style: Sunday 10 September 1752\n"
        "Region: Britain, Ireland, colonies\n"
        "Calendar in force: Julian\n"
        "Never a date there: 10 September 1752\n"
        "Wednesday 2 September 1752 (Old Style)\n"
        "was followed by\n"
        "Thursday 14 September 1752 (New Style)\n"
        "GEDCOM 7: JULIAN 30 AUG 1752\n"
        "GEDCOM 5.5.1: @#DJULIAN@ 30 AUG 1752\n",
        ""}},
      {{"calendar", "--region", "SE", "30", "Feb", "1712"},
       {0,
        "Old Style: Friday 29 February 1712\n"
        "Swedish: Friday 30 February 1712\n"
        "New Style: Friday 11 March 1712\n"
        "Region: Sweden and Finland\n"
        "Calendar in force: Swedish\n"
        "GEDCOM 7: JULIAN 29 FEB 1712\n"
        "with PHRASE 30 February 1712\n"
        "GEDCOM 5.5.1: @#DJULIAN@ 29 FEB 1712\n",
        ""}},
  });
}

// The same day, typed with or without its dual year, or New Style, gives the
// same answer; the dual year is shown wherever the year began on 25 March.
// No note about Old Style dates: this command is for them.
TEST(CliCalendar, OneDayTypedThreeWays) {
  // This answer is spelled out in the first row of FullAnswers, so here it serves as the reference
  // for the other spellings.
  const CliRun washington = RunCli({"calendar", "11", "Feb", "1731/32"});
  // A single year counts from 1 January, so 1732 here means the same February as 1731/32, not the
  // one a year later.
  EXPECT_EQ(RunCli({"calendar", "11", "2", "1732"}), washington);
  // In February 1732 the calendars are 11 days apart, so 22 February New Style is 11 February Old
  // Style.
  EXPECT_EQ(RunCli({"calendar", "--new", "22", "Feb", "1732"}), washington);
  // US shares a row with GB in the region list, and the answer matches the one given when no
  // region is named.
  EXPECT_EQ(RunCli({"calendar", "--region", "US", "11", "Feb", "1731/32"}), washington);
}

TEST(CliCalendar, PlainFacts) {
  // The fields are the Old Style date, the New Style date, the weekday and the calendar in force.
  // Typed years run from 1000 to 9999, but a converted date may fall outside that: 1 January 1000
  // New Style is five days earlier in Old Style, giving 0999 with its leading zero, and 31
  // December 9999 Old Style lands 73 days later, in the five-digit year 10000.
  CheckAll({
      {{"calendar", "--plain", "11", "Feb", "1731/32"}, {0, "1732-02-11\t1732-02-22\tFriday\tjulian\n", ""}},
      {{"calendar", "11", "Feb", "1732", "--plain"}, {0, "1732-02-11\t1732-02-22\tFriday\tjulian\n", ""}},
      {{"calendar", "--plain", "30", "Jan", "1648/49"}, {0, "1649-01-30\t1649-02-09\tTuesday\tjulian\n", ""}},
      {{"calendar", "--plain", "--region", "ES", "4", "Oct", "1582"},
       {0, "1582-10-04\t1582-10-14\tThursday\tjulian\n", ""}},
      {{"calendar", "--plain", "--region", "ES", "5", "Oct", "1582"},
       {0, "1582-10-05\t1582-10-15\tFriday\tgregorian\n", ""}},
      {{"calendar", "--plain", "--region", "RU", "25", "Oct", "1917"},
       {0, "1917-10-25\t1917-11-07\tWednesday\tjulian\n", ""}},
      {{"calendar", "--plain", "5", "Sep", "1752"}, {0, "1752-09-05\t1752-09-16\tSaturday\tgregorian\n", ""}},
      {{"calendar", "--plain", "--region", "fi", "30", "Feb", "1712"},
       {0, "1712-02-29\t1712-03-11\tFriday\tswedish\n", ""}},
      {{"calendar", "--plain", "--new", "1", "1", "1000"}, {0, "0999-12-27\t1000-01-01\tWednesday\tjulian\n", ""}},
      {{"calendar", "--plain", "31", "Dec", "9999"}, {0, "9999-12-31\t10000-03-13\tMonday\tgregorian\n", ""}},
  });
}

TEST(CliCalendar, RegionList) {
  const CliRun list = RunCli({"calendar", "--region", "list"});
  EXPECT_EQ(list.status, 0);
  EXPECT_EQ(list.err, "");
  std::vector<std::string> lines;
  // Each pass takes the text up to the next line break and resumes just after it. Text after the
  // last line break would be dropped, so a row counts here if its line is ended.
  for (std::size_t at = 0, end; (end = list.out.find('\n', at)) != std::string::npos; at = end + 1) {
    lines.push_back(list.out.substr(at, end - at));
  }
  ASSERT_GE(lines.size(), 28u) << list.out;
  EXPECT_EQ(lines[0].rfind("Code", 0), 0u) << lines[0];
  // The two dates are the last Old Style day and the first New Style day. 2 September Old Style
  // equals 13 September New Style, so the next day is the 14th. Column padding is part of the
  // expected text.
  EXPECT_EQ(lines[1], "GB IE US  Britain, Ireland, colonies    Wed 2 Sep 1752   Thu 14 Sep 1752");
  const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  EXPECT_TRUE(has("SE FI     Sweden and Finland            Wed 17 Feb 1753  Thu 1 Mar 1753"));
  // Friday follows Friday: 6 October plus 12 days is 18 October, the same day in both calendars,
  // unlike the rows where the weekday moves on by one.
  EXPECT_TRUE(has("US-AK     Alaska                        Fri 6 Oct 1867   Fri 18 Oct 1867"));
  // The year named is the last that began on 25 March. 1752 began on 1 January, which is why 1
  // February 1751/52 is refused below.
  EXPECT_TRUE(has("GB: years began on 25 March until 1751"));
  EXPECT_TRUE(has("SCT: years began on 25 March until 1599"));
  // The word "list" is matched in either case, as region codes are.
  EXPECT_EQ(RunCli({"calendar", "--region", "LIST"}), list);

  const CliRun plain = RunCli({"calendar", "--plain", "--region=list"});
  EXPECT_EQ(plain.status, 0);
  // The plain list has one line for each region, without the heading or the notes on when years
  // began, so a new region changes this count.
  EXPECT_EQ(std::count(plain.out.begin(), plain.out.end(), '\n'), 27);
  EXPECT_EQ(plain.out.substr(0, plain.out.find('\n') + 1),
            "GB IE US\tBritain, Ireland, colonies\t1752-09-02\t1752-09-14\n");
  // The line breaks at both ends tie the match to a whole row. 21 December 1582 is 31 December New
  // Style, so the next day opens 1583.
  EXPECT_NE(plain.out.find("\nNL-HOL\tHolland\t1582-12-21\t1583-01-01\n"), std::string::npos);
}

TEST(CliCalendar, RefusalsAndFaults) {
  const std::string badDate = "stirps: That is an invalid date.\n";
  const std::string hint = "Try 'stirps --help'.\n";
  // 29 February 1700 fails with --new because 1700 is no Gregorian leap year, and 30 February
  // passes for Sweden in 1712 but not in 1704. For 1599/00 the refusal concerns the start of the
  // year, not the order of the two years: 00 is accepted as following 99. Status 2 rows add the
  // hint, while an unknown region code counts as refused input with status 1.
  CheckAll({
      {{"calendar", "--new", "29", "Feb", "1700"}, {1, "", badDate}},
      {{"calendar", "30", "Feb", "1700"}, {1, "", badDate}},
      {{"calendar", "--region", "SE", "30", "Feb", "1704"}, {1, "", badDate}},
      {{"calendar", "0", "Jan", "1700"}, {1, "", badDate}},
      {{"calendar", "1", "Ma", "1700"}, {1, "", badDate}},
      {{"calendar", "1", "Jan", "999"}, {1, "", badDate}},
      {{"calendar", "1", "Jan", "10000"}, {1, "", badDate}},
      {{"calendar", "1", "Jan", "1731-32"}, {1, "", badDate}},
      {{"calendar", "11", "Feb", "1731/33"}, {1, "", "stirps: The second year must follow the first.\n"}},
      {{"calendar", "11", "Feb", "1731/x"}, {1, "", "stirps: That is an invalid dual year.\n"}},
      {{"calendar", "25", "Mar", "1731/32"}, {1, "", "stirps: Dual years are for 1 Jan to 24 Mar.\n"}},
      {{"calendar", "1", "Feb", "1751/52"}, {1, "", "stirps: No dual year: the year began 1 Jan.\n"}},
      {{"calendar", "--region", "SCT", "1", "Feb", "1599/00"},
       {1, "", "stirps: No dual year: the year began 1 Jan.\n"}},
      {{"calendar", "--new", "11", "Feb", "1731/32"}, {1, "", "stirps: A dual year is an Old Style date.\n"}},
      {{"calendar", "--region", "XX", "1", "Jan", "1700"},
       {1, "", "stirps: No region has the code 'XX'; 'stirps calendar --region list' lists them.\n"}},
      // The command line itself is wrong.
      {{"calendar", "1", "Jan"}, {2, "", "stirps: calendar takes 3 operands (DAY MONTH YEAR), not 2\n" + hint}},
      {{"calendar", "1", "Jan", "1700", "--region"}, {2, "", "stirps: --region needs a CODE\n" + hint}},
      {{"calendar", "--region", "list", "1", "Jan", "1700"},
       {2, "", "stirps: calendar --region list takes no DAY MONTH YEAR\n" + hint}},
      {{"calendar", "--old", "1", "Jan", "1700"}, {2, "", "stirps: unknown option '--old'\n" + hint}},
      {{"calendar", "--new=yes", "1", "Jan", "1700"}, {2, "", "stirps: unknown option '--new=yes'\n" + hint}},
      // Its options are its own.
      {{"weekday", "--new", "1", "Jan", "1700"}, {2, "", "stirps: unknown option '--new'\n" + hint}},
  });
}

TEST(CliCalendar, ListedInTheHelp) {
  const CliRun help = RunCli({"--help"});
  // Matching from line break to line break pins the whole synopsis line, its indent included.
  EXPECT_NE(help.out.find("\n  calendar [--new] [--region CODE] DAY MONTH YEAR\n"), std::string::npos) << help.out;
  EXPECT_EQ(RunCli({"calendar", "--help"}), help);
}

}  // namespace
}  // namespace stirps::testing
