// Every sub-command through the entry function: the worked examples of each
// calculator, each kind of refused input, and the command line's own faults,
// checking both outputs and the exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_cli.h"
#include "support/marked_letter_cases.h"

namespace stirps::testing {
namespace {

constexpr const char* kOldStyle = "stirps: note: Check Old Style/New Style date explanation\n";
constexpr const char* kBadDate = "stirps: That is an invalid date.\n";
constexpr const char* kBadNumber = "stirps: That is an invalid number.\n";

TEST(CliDates, WeekdaysInTheScreensWords) {
  CheckAll({
      {{"weekday", "4", "Jul", "1776"}, {0, "That date falls on a Thursday\n", ""}},
      {{"weekday", "4", "7", "1776"}, {0, "That date falls on a Thursday\n", ""}},
      {{"weekday", "1", "january", "2001"}, {0, "That date falls on a Monday\n", ""}},
      {{"weekday", "29", "FEB", "2000"}, {0, "That date falls on a Tuesday\n", ""}},
      {{"weekday", "1", "Mar", "1900"}, {0, "That date falls on a Thursday\n", ""}},
      {{"weekday", "31", "12", "9999"}, {0, "That date falls on a Friday\n", ""}},
      {{"weekday", "15th", "Sept", "2000"}, {0, "That date falls on a Friday\n", ""}},
      {{"weekday", "--plain", "4", "Jul", "1776"}, {0, "Thursday\n", ""}},
      {{"weekday", "4", "Jul", "1776", "--plain"}, {0, "Thursday\n", ""}},
      // Old Style: the answer, and a note rather than an error.
      {{"weekday", "2", "Sep", "1752"}, {0, "That date falls on a Saturday\n", kOldStyle}},
      {{"weekday", "14", "Sep", "1752"}, {0, "That date falls on a Thursday\n", kOldStyle}},
  });
}

TEST(CliDates, BirthDatesAndTheirWeekdays) {
  CheckAll({
      {{"birth", "10", "Mar", "1900", "0", "0", "15"},
       {0, "Person was born 23 February 1900\nThat date falls on a Friday\n", ""}},
      {{"birth", "10", "Mar", "1905", "1", "0", "15"},
       {0, "Person was born 24 February 1904\nThat date falls on a Wednesday\n", ""}},
      {{"birth", "10", "May", "1900", "0", "2", "15"},
       {0, "Person was born 26 February 1900\nThat date falls on a Monday\n", ""}},
      {{"birth", "31", "5", "1900", "0", "1", "0"},
       {0, "Person was born 30 April 1900\nThat date falls on a Monday\n", ""}},
      {{"birth", "15", "Jan", "1900", "30", "1", "20"},
       {0, "Person was born 26 November 1869\nThat date falls on a Friday\n", ""}},
      {{"birth", "31", "Dec", "1950", "72", "11", "30"},
       {0, "Person was born 1 January 1878\nThat date falls on a Tuesday\n", ""}},
      // Died after 1752, born before: the note comes for the birth year.
      {{"birth", "20", "Mar", "1760", "10", "0", "0"},
       {0, "Person was born 20 March 1750\nThat date falls on a Friday\n", kOldStyle}},
      {{"birth", "--plain", "10", "Mar", "1900", "0", "0", "15"}, {0, "23 February 1900\tFriday\n", ""}},
  });
}

TEST(CliDates, RefusedDatesAndAges) {
  CheckAll({
      {{"weekday", "0", "Jan", "2000"}, {1, "", kBadDate}},
      {{"weekday", "x", "Jan", "2000"}, {1, "", kBadDate}},
      {{"weekday", "31", "Apr", "2000"}, {1, "", kBadDate}},
      {{"weekday", "30", "Feb", "2000"}, {1, "", kBadDate}},
      {{"weekday", "29", "Feb", "1900"}, {1, "", kBadDate}},
      {{"weekday", "1", "Ma", "2000"}, {1, "", kBadDate}},
      {{"weekday", "1", "Mai", "2000"}, {1, "", kBadDate}},
      {{"weekday", "1", "13", "2000"}, {1, "", kBadDate}},
      {{"weekday", "1", "1.5", "2000"}, {1, "", kBadDate}},
      {{"weekday", "1", "Jan", "999"}, {1, "", kBadDate}},
      {{"weekday", "1", "Jan", "10000"}, {1, "", kBadDate}},
      {{"weekday", "1", "Jan", "1800.5"}, {1, "", kBadDate}},
      {{"birth", "1", "Jan", "1900", "-1", "0", "0"}, {1, "", kBadDate}},
      {{"birth", "1", "Jan", "1900", "0", "12", "0"}, {1, "", kBadDate}},
      {{"birth", "1", "Jan", "1900", "0", "0", "31"}, {1, "", kBadDate}},
  });
}

TEST(CliSoundex, NamesFromTheOperands) {
  const std::string hint = "\tAlso try coding without the prefix\n";
  CheckAll({
      {{"soundex", "Robert", "Rupert", "JOHNSON"}, {0, "Robert\tR163\nRupert\tR163\nJOHNSON\tJ525\n", ""}},
      {{"soundex", "Ashcraft", "Tymczak", "Pfister", "Kasnagat"},
       {0, "Ashcraft\tA226\nTymczak\tT522\nPfister\tP236\nKasnagat\tK252\n", ""}},
      {{"soundex", "Lee"}, {0, "Lee\tL000" + hint, ""}},
      {{"soundex", "van Dyke"}, {0, "Van Dyke\tV532" + hint, ""}},
      {{"soundex", "vOn Ax"}, {0, "VOn Ax\tV520\n", ""}},
      {{"soundex", "dE la cruz"}, {0, "DE la cruz\tD426" + hint, ""}},
      {{"soundex", "o'brien", " 1smith"}, {0, "O'brien\tO165\nSmith\tS530\n", ""}},
      // Read as the prompt reads an entry: up to the first comma.
      {{"soundex", "Smith, John"}, {0, "Smith\tS530\n", ""}},
      // The code page's own letters with marks are shown as typed and not
      // coded; one it lacks is read as its base letter, as on the screen.
      {{"soundex", "Müller"}, {0, "Müller\tM460\n", ""}},
      {{"soundex", "Łukasiewicz"}, {0, "Lukasiewicz\tL222\n", ""}},
      {{"soundex", "--plain", "Łukasiewicz"}, {0, "L222\n", ""}},
      // A tab or a line break in a name is shown as its glyph, so that a
      // name stays one field of one line.
      {{"soundex", "Smith\tJohn", "Smith\nJohn"}, {0, "Smith○John\tS532\nSmith◙John\tS532\n", ""}},
      {{"soundex", "--plain", "Robert", "van Dyke"}, {0, "R163\nV532\n", ""}},
      // A name without a letter is refused; the others are still coded.
      {{"soundex", "Bb", "123", "", "A"},
       {1, "Bb\tB000\nA\tA000\n", "stirps: name 2: Not a valid name.\nstirps: name 3: Not a valid name.\n"}},
  });
}

TEST(CliDm, NamesFromTheOperands) {
  CheckAll({
      {{"dm", "Peters", "Berlin"}, {0, "Peters\t734000 739400\nBerlin\t798600\n", ""}},
      {{"dm", "--plain", "Peters", "Berlin"}, {0, "734000 739400\n798600\n", ""}},
      {{"dm", "o'brien", " 1schwarzenegger"}, {0, "O'brien\t079600\nSchwarzenegger\t474659 479465\n", ""}},
      {{"dm", "Nowy Targ, Poland"}, {0, "Nowy Targ\t673950\n", ""}},
      // Letters with marks: Ł read as L; Ą, Ę and Ţ with rows of their own,
      // shown as the screen would store them.
      {{"dm", "Łukasiewicz"}, {0, "Lukasiewicz\t854740\n", ""}},
      {{"dm", "brzęczy", "gąszczu", "ţamas"},
       {0, "Brzeczy\t744000 746400 794400 794640\nGaszczu\t540000 564000\nTamas\t364000 464000\n", ""}},
      {{"dm", "éregon", "Müller"}, {0, "Éregon\t095600\nMüller\t689000\n", ""}},
      {{"dm", "Smith\tJohn"}, {0, "Smith○John\t463460 463600\n", ""}},
      // A name without a letter is refused in the screen's words; the
      // others are still coded.
      {{"dm", "Bb", "123", "", "Ĳ", "Жуков"},
       {1, "Bb\t700000\nIJ\t000000 040000\n",
        "stirps: name 2: Not a valid name.\nstirps: name 3: Not a valid name.\nstirps: name 5: Not a valid name.\n"}},
  });
}

// A character the code page lacks is read as the screen reads it: the name
// shown is what an entry would hold.
TEST(CliSoundex, CharactersOutsideTheCodePageAsTheScreenStoresThem) {
  for (const MarkedLetterCase& c : kMarkedLetterCases) {
    const std::string name = "Q" + std::string(c.typed);
    const CliRun run = RunCli({"soundex", name});
    EXPECT_EQ(run.out.substr(0, run.out.find('\t')), "Q" + std::string(c.stored)) << c.typed;
    EXPECT_EQ(run.status, 0) << c.typed;
  }
}

// Names of every length up to a few words of eight bytes, with a byte that
// is no printable ASCII in every place but the first: each is shown as the
// screen shows it, wherever it stands.
TEST(CliSoundex, EveryByteOfANameIsLookedAt) {
  const struct {
    char byte;
    std::string_view shown;
  } odd[] = {{'\t', "○"}, {'\x7F', "⌂"}, {'\x1F', "▼"}, {'\x80', "■"}};
  for (std::size_t length = 2; length <= 18; ++length) {
    for (std::size_t at = 1; at < length; ++at) {
      for (const auto& o : odd) {
        std::string name(length, 'a');
        name[0] = 'B';
        name[at] = o.byte;
        const std::string shown = name.substr(0, at) + std::string(o.shown) + name.substr(at + 1);
        const CliRun run = RunCli({"soundex", name});
        EXPECT_EQ(run.out, shown + "\tB000\n") << length << " " << at;
      }
    }
  }
}

TEST(CliAhnentafel, RelationshipsAndChartPlaces) {
  CheckAll({
      {{"ahnentafel", "2", "1"},
       {0, "No. 1 is from the first generation\nNo. 2 is from the second generation\nNo. 2 is No. 1's father\n", ""}},
      {{"ahnentafel", "27", "3"},
       {0,
        "No. 3 is from the second generation\nNo. 27 is from the 5th generation\n"
        "No. 27 is No. 3's great grandmother\non her father's side\n",
        ""}},
      {{"ahnentafel", "16383", "1023"},
       {0,
        "No. 1023 is from the 10th generation\nNo. 16383 is from the 14th generation\n"
        "No. 16383 is No. 1023's 2nd\ngreat grandmother on her mother's side\n",
        ""}},
      {{"ahnentafel", "--plain", "16383", "1023"}, {0, "2nd great grandmother on her mother's side\n", ""}},
      {{"ahnentafel", "--plain", "2", "1"}, {0, "father\n", ""}},
      {{"ahnentafel", "1", "1"}, {1, "", kBadNumber}},
      {{"ahnentafel", "16384", "1"}, {1, "", kBadNumber}},
      {{"ahnentafel", "20", "8192"}, {1, "", kBadNumber}},
      {{"ahnentafel", "2.5", "1"}, {1, "", kBadNumber}},
      {{"ahnentafel", "3", "4"}, {1, "", "stirps: Ancestor No. must be larger.\n"}},
      {{"ahnentafel", "5", "4"}, {1, "", "stirps: No. 4 is not descended from 5.\n"}},
      {{"chart", "5"}, {0, "No. 5 is located:\nOn Chart No. 1 at Postion No. 5\n", ""}},
      {{"chart", "16"},
       {0, "No. 16 is located:\nOn Chart No. 2 at Postion No. 1\nOn Chart No. 1 at Postion No. 16\n", ""}},
      {{"chart", "16777215"}, {0, "No. 16777215 is located:\nOn Chart No. 1118481 at Postion No. 15\n", ""}},
      {{"chart", "--plain", "16"}, {0, "2\t1\n1\t16\n", ""}},
      {{"chart", "16777216"}, {1, "", kBadNumber}},
      {{"chart", "0"}, {1, "", kBadNumber}},
  });
}

TEST(CliRelationship, CousinsAndCommonAncestors) {
  CheckAll({
      {{"cousin", "1", "2"},
       {0,
        "Your parent's\nsecond cousin is your\nsecond cousin, once removed\n\n"
        "Your child's\nsecond cousin is your\nfirst cousin, once removed\n",
        ""}},
      {{"cousin", "5", "5"},
       {0, "Your great great great grandparent's\nfifth cousin is your\nfifth cousin, five times removed\n", ""}},
      {{"cousin", "--plain", "3", "1"}, {0, "first cousin, three times removed\ngreat grandchild\n", ""}},
      {{"cousin", "--plain", "5", "1"}, {0, "first cousin, five times removed\n", ""}},
      {{"cousin", "0", "1"}, {1, "", kBadNumber}},
      {{"cousin", "1", "6"}, {1, "", kBadNumber}},
      {{"cousin", "2.5", "1"}, {1, "", kBadNumber}},
      {{"common", "21", "32"}, {0, "No. 21 is No. 32's\nfirst cousin, once removed\n", ""}},
      {{"common", "11", "12"}, {0, "No. 11 and No. 12 are\nsiblings\n", ""}},
      {{"common", "51", "52"}, {0, "No. 51 and No. 52 are\n4th cousins\n", ""}},
      {{"common", "101", "1"}, {0, "No. 101 is No. 1's\n8th great grandchild\n", ""}},
      {{"common", "--plain", "42", "11"}, {0, "great grandnephew/niece\n", ""}},
      {{"common", "2", "11"}, {1, "", kBadNumber}},
      {{"common", "11", "103"}, {1, "", kBadNumber}},
      {{"common", "1", "1"}, {1, "", kBadNumber}},
  });
}

TEST(CliHenry, NumbersAndLetters) {
  CheckAll({
      {{"henry", "1123"},
       {0,
        "No. 1 is the progenitor\nNo. 11 is 1's 1st child\nNo. 112 is 11's 2nd child and 1's grandchild\n"
        "No. 1123 is 112's 3rd child and 1's great grandchild\n",
        ""}},
      {{"henry", "1z"}, {0, "No. 1 is the progenitor\nNo. 1Z is 1's 35th child\n", ""}},
      {{"henry", "1"}, {1, "", kBadNumber}},
      {{"henry", "102"}, {1, "", kBadNumber}},
      {{"henry", "1234567890123"}, {1, "", kBadNumber}},
      // A letter with a mark is no letter here: 1Ł2 is not 1L2.
      {{"henry", "1Ł2"}, {1, "", kBadNumber}},
      {{"henry", "1Ø2"}, {1, "", kBadNumber}},
      {{"henry-letter", "Ł"}, {1, "", kBadNumber}},
      {{"henry-letter", "k"}, {0, "The number equivalent of the letter K\nin the Modified Henry system is 20\n", ""}},
      {{"henry-letter", "--plain", "Z"}, {0, "35\n", ""}},
      {{"henry-letter", "0"},
       {0,
        "Number Equivalencies of Letters\nIn the Modified Henry System\n\n"
        "A=10   F=15   K=20   Q=26   V=31\nB=11   G=16   L=21   R=27   W=32\nC=12   H=17   M=22   S=28   X=33\n"
        "D=13   I=18   N=23   T=29   Y=34\nE=14   J=19   O=24   U=30   Z=35\nP=25\n",
        ""}},
      {{"henry-letter", "ab"}, {1, "", kBadNumber}},
      {{"henry-letter", "1"}, {1, "", kBadNumber}},
  });
}

TEST(CliUsage, HelpVersionAndFaultsOfTheCommandLine) {
  const CliRun help = RunCli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: stirps [--no-mouse] [--cursor]\n", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("  soundex [NAME...]"), std::string::npos);
  EXPECT_NE(help.out.find("  dm [NAME...]"), std::string::npos);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(RunCli({"-h"}), help);
  EXPECT_EQ(RunCli({"weekday", "--help"}), help);

  const CliRun version = RunCli({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.substr(0, version.out.find('\n')), "stirps " STIRPS_PROJECT_VERSION);
  EXPECT_EQ(std::count(version.out.begin(), version.out.end(), '\n'), 2);

  const std::string hint = "Try 'stirps --help'.\n";
  CheckAll({
      {{"--bogus"}, {2, "", "stirps: unknown option '--bogus'\n" + hint}},
      {{"weekday", "-x", "1", "1"}, {2, "", "stirps: unknown option '-x'\n" + hint}},
      {{"frob"}, {2, "", "stirps: unknown command 'frob'\n" + hint}},
      {{"--plain"}, {2, "", "stirps: no command given\n" + hint}},
      {{"weekday", "1", "1"}, {2, "", "stirps: weekday takes 3 operands (DAY MONTH YEAR), not 2\n" + hint}},
      {{"chart"}, {2, "", "stirps: chart takes 1 operand (NUMBER), not 0\n" + hint}},
      {{"cousin", "1", "2", "3"}, {2, "", "stirps: cousin takes 2 operands (LEFT TOP), not 3\n" + hint}},
      // A negative number is an operand, not an option.
      {{"birth", "1", "Jan", "1900", "-5", "0", "0"}, {1, "", kBadDate}},
      // The full-screen program's options change no answer.
      {{"--no-mouse", "weekday", "--cursor", "4", "Jul", "1776"}, {0, "That date falls on a Thursday\n", ""}},
      {{"--cursor", "--plain"}, {2, "", "stirps: no command given\n" + hint}},
  });
}

// The full-screen program runs with no arguments or with its own options
// alone; anything else is for the command line.
TEST(CliUsage, TheScreensOptionsAloneAskForTheScreen) {
  struct Case {
    std::vector<std::string_view> args;
    bool screen, noMouse, cursor;
  } cases[] = {
      {{}, true, false, false},
      {{"--no-mouse"}, true, true, false},
      {{"--cursor"}, true, false, true},
      {{"--cursor", "--no-mouse", "--cursor"}, true, true, true},
      {{"--no-mouse", "--plain"}, false, false, false},
      {{"--cursor", "weekday", "4", "Jul", "1776"}, false, false, false},
      {{"--no-mouse=yes"}, false, false, false},
      {{"--help"}, false, false, false},
  };
  for (const Case& c : cases) {
    ScreenOptions options;
    EXPECT_EQ(AsksForScreen(c.args, options), c.screen) << ::testing::PrintToString(c.args);
    EXPECT_EQ(options.noMouse, c.noMouse) << ::testing::PrintToString(c.args);
    EXPECT_EQ(options.cursor, c.cursor) << ::testing::PrintToString(c.args);
  }
}

}  // namespace
}  // namespace stirps::testing
