// "soundex" on standard input: one name a line, any number of lines, each
// answered as the coder's core answers it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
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
  const char* pieces[] = {"van ", "Le",  "De",  "Mac",  "O'",   "sch", "ash", "cr", "aft", "tym",  "cz", "ak",
                          "pf",   "ist", "er",  "JOHN", "son",  "-",   "w",   "h",  "bb",  "kas",  "na", "gat",
                          "Lee",  "Di",  "xon", "Ro",   "bert", "VON", "y",   "gu", "tie", "rrez", " "};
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
  EXPECT_EQ(RunCli({"soundex"}, "Robert\r\nTymczak\r\nPfister"),
            (CliRun{0, "Robert\tR163\nTymczak\tT522\nPfister\tP236\n", ""}));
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

// A line is read up to its first 1024 bytes, and the rest of it streams
// past: only a name that does not end within them is refused.
TEST(CliBatch, LongLinesAreTooLongOnlyWhenTheNameIs) {
  const std::string kept(1024, 'a');
  const std::string huge(200000, 'x');  // longer than the reader's buffer
  struct Case {
    const char* what;
    std::string input;
    CliRun expected;
  };
  const Case cases[] = {
      {"a name of 1024 bytes", "W" + kept.substr(1) + "\nLee\n", {0, "W000\nL000\n", ""}},
      {"the same, from a spreadsheet", "W" + kept.substr(1) + "\r\n", {0, "W000\n", ""}},
      {"a name of 1025 bytes", "W" + kept + "\nLee\n", {1, "L000\n", "stirps: line 1: Name too long.\n"}},
      {"a short name, then more than the buffer", "Smith," + huge + "\nLee\n", {0, "S530\nL000\n", ""}},
      {"a short name, then more than is kept", "Smith," + kept + "\nLee\n", {0, "S530\nL000\n", ""}},
      {"a quoted name that ends in time", "\"Smith, John\"," + huge + "\n", {0, "S532\n", ""}},
      {"a quoted name that never ends",
       "\"Smith, John" + huge + "\nLee\n",
       {1, "L000\n", "stirps: line 1: Name too long.\n"}},
      {"blanks that fill what is kept",
       std::string(1024, ' ') + "Smith\n",
       {1, "", "stirps: line 1: Name too long.\n"}},
      {"a long last line without its line break",
       "Lee\nWashington" + huge,
       {1, "L000\n", "stirps: line 2: Name too long.\n"}},
      {"the lines after keep their numbers",
       "Lee\n" + huge + "\n\nRobert\n",
       {1, "L000\nR163\n", "stirps: line 2: Name too long.\nstirps: line 3: Not a valid name.\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RunCli({"soundex", "--plain"}, c.input), c.expected);
  }
}

// Gives its text, then fails as a disk or a directory does.
class FailingSource : public ByteSource {
 public:
  FailingSource(std::string text, int error) : text_(std::move(text)), error_(error) {}
  ReadResult Read(char* buffer, std::size_t size) override {
    const ReadResult got = text_.Read(buffer, size);
    return got.size > 0 ? got : ReadResult{0, error_};
  }

 private:
  StringSource text_;
  int error_;
};

TEST(CliBatch, AReadErrorEndsTheBatchAfterTheLinesReadBefore) {
  struct Case {
    const char* what;
    std::string input;
    std::string out;
  };
  const Case cases[] = {
      {"between lines", "Smith\nJones\n", "Smith\tS530\nJones\tJ520\n"},
      {"within a line, which is not answered", "Smith\nJon", "Smith\tS530\n"},
      {"within a line longer than is kept", "Smith\n" + std::string(300000, 'a'), "Smith\tS530\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FailingSource in(c.input, EIO);
    StringSink out;
    StringSink err;
    EXPECT_EQ(RunCommandLine(std::vector<std::string_view>{"soundex"}, in, out, err), 1);
    EXPECT_EQ(out.text, c.out);
    EXPECT_EQ(err.text, "stirps: standard input: Input/output error\n");
  }
}

// An endless list of one name, counting what has been read of it.
class EndlessNames : public ByteSource {
 public:
  ReadResult Read(char* buffer, std::size_t size) override {
    for (std::size_t i = 0; i < size; ++i) buffer[i] = kLine[(given + i) % kLine.size()];
    given += size;
    return {size, 0};
  }
  static constexpr std::string_view kLine = "Smith\n";
  std::size_t given = 0;
};

// Takes `room` bytes, then refuses the rest as a full disk does.
class FullSink : public ByteSink {
 public:
  explicit FullSink(std::size_t room) : room_(room) {}
  int Write(std::string_view bytes) override {
    ++writes;
    const std::size_t n = std::min(bytes.size(), room_ - text.size());
    text.append(bytes.substr(0, n));
    return n == bytes.size() ? 0 : ENOSPC;
  }
  std::string text;
  int writes = 0;

 private:
  std::size_t room_;
};

TEST(CliBatch, TheFirstFailedWriteStopsTheBatchAndIsReportedOnce) {
  EndlessNames in;
  FullSink out(100000);
  StringSink err;
  EXPECT_EQ(RunCommandLine(std::vector<std::string_view>{"soundex"}, in, out, err), 1);
  EXPECT_EQ(err.text, "stirps: write error: No space left on device\n");
  // What went out before the error is whole answers, as far as it fits.
  std::string answers;
  while (answers.size() < out.text.size()) answers += "Smith\tS530\n";
  EXPECT_EQ(out.text, answers.substr(0, 100000));
  EXPECT_EQ(out.writes, 2);  // the write that failed was the last one tried
  EXPECT_LT(in.given, 1000000u);
}

}  // namespace
}  // namespace stirps::testing
