// "soundex" on standard input: one name a line, any number of lines, each
// answered as the coder's core answers it.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "run_cli.h"
#include "soundex/soundex_code.h"
#include "soundex/surname_prefix.h"

namespace stirps::testing {
namespace {

// Surnames of every shape the coder meets: prefixes, apostrophes, blanks,
// hyphens, doubled letters, H and W between equal digits, capitals anywhere.
std::vector<std::string> ManyNames(int count) {
  const char* pieces[] = {"van ", "Le", "De", "Mac", "O'", "sch", "ash", "cr", "aft", "tym", "cz", "ak",
                          "pf",   "ist", "er", "JOHN", "son", "-", "w", "h", "bb", "kas", "na", "gat",
                          "Lee",  "Di", "xon", "Ro", "bert", "VON", "y", "gu", "tie", "rrez", " "};
  const std::size_t n = sizeof pieces / sizeof pieces[0];
  std::uint32_t state = 12345;
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    std::string name;
    const int parts = 1 + static_cast<int>((state >> 7) % 4);
    for (int k = 0; k < parts; ++k) {
      state = state * 1664525u + 1013904223u;  // the same list every run
      name += pieces[(state >> 8) % n];
    }
    names.push_back(name);
  }
  return names;
}

// What one line should give: the core's code and shown name, and the hint
// where the screen shows one.
std::string Expected(const std::string& name) {
  const SoundexResult r = ComputeSoundex(name);
  std::string line = r.shownName + "\t" + r.code;
  if (HasSurnamePrefix(r.shownName)) line += "\tAlso try coding without the prefix";
  return line + "\n";
}

TEST(CliBatch, TenThousandNamesAsTheCoreCodesThem) {
  const std::vector<std::string> names = ManyNames(10000);
  std::string input;
  std::string expected;
  int coded = 0;
  for (const std::string& name : names) {
    input += name + "\n";
    if (!HasLetter(name)) continue;  // a blank or a hyphen alone; refused below
    expected += Expected(name);
    ++coded;
  }
  ASSERT_GT(input.size(), 65536u);  // more than one of the reader's buffers
  ASSERT_GT(coded, 9000);
  const CliRun run = RunCli({"soundex"}, input);
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(run.status, coded == 10000 ? 0 : 1);
  // Each refused line is reported by its number.
  std::string refusals;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!HasLetter(names[i])) refusals += "stirps: line " + std::to_string(i + 1) + ": Not a valid name.\n";
  }
  EXPECT_EQ(run.err, refusals);
}

TEST(CliBatch, BadLinesAreNumberedAndTheRestGoOn) {
  const CliRun run = RunCli({"soundex"}, "Robert\n\n123\nLee\n--\nAshcraft\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "Robert\tR163\nLee\tL000\tAlso try coding without the prefix\nAshcraft\tA226\n");
  EXPECT_EQ(run.err,
            "stirps: line 2: Not a valid name.\nstirps: line 3: Not a valid name.\n"
            "stirps: line 5: Not a valid name.\n");
}

TEST(CliBatch, LineEndsOfEveryKind) {
  // CR LF from a spreadsheet, and a last line without its line break.
  EXPECT_EQ(RunCli({"soundex"}, "Robert\r\nTymczak\r\nPfister"), (CliRun{0, "Robert\tR163\nTymczak\tT522\nPfister\tP236\n", ""}));
  EXPECT_EQ(RunCli({"soundex", "-"}, "Smith\n"), (CliRun{0, "Smith\tS530\n", ""}));
  EXPECT_EQ(RunCli({"soundex"}, ""), (CliRun{0, "", ""}));
  EXPECT_EQ(RunCli({"soundex", "--plain"}, "Robert\nvan Dyke\n"), (CliRun{0, "R163\nV532\n", ""}));
}

// A tab or a carriage return inside a line is part of the name, shown as
// its glyph: the output keeps one line and one name field for each name.
TEST(CliBatch, ControlCharactersStayInsideTheirField) {
  EXPECT_EQ(RunCli({"soundex"}, "Smith\tJohn\nRo\rbert\n"), (CliRun{0, "Smith○John\tS532\nRo♪bert\tR163\n", ""}));
  EXPECT_EQ(RunCli({"dm"}, "Smith\tJohn\n"), (CliRun{0, "Smith○John\t463460 463600\n", ""}));
}

TEST(CliBatch, DaitchMokotoffOneNameALine) {
  EXPECT_EQ(RunCli({"dm"}, "Peters\r\n\nbrzęczy\n--\nŁukasiewicz"),
            (CliRun{1, "Peters\t734000 739400\nBrzeczy\t744000 746400 794400 794640\nLukasiewicz\t854740\n",
                    "stirps: line 2: Not a valid name.\nstirps: line 4: Not a valid name.\n"}));
  EXPECT_EQ(RunCli({"dm", "--plain", "-"}, "Halberstadt\nMoskowitz\n"), (CliRun{0, "587433 587943\n645740\n", ""}));
  EXPECT_EQ(RunCli({"dm"}, ""), (CliRun{0, "", ""}));
}

TEST(CliBatch, ALineLongerThanTheReadersBuffer) {
  const std::string longName = "Washington" + std::string(200000, 'a') + "z";
  const CliRun run = RunCli({"soundex", "--plain"}, "Lee\n" + longName + "\nRobert\n");
  EXPECT_EQ(run, (CliRun{0, "L000\nW252\nR163\n", ""}));
}

}  // namespace
}  // namespace stirps::testing
