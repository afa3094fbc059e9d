// The real binary as a shell script meets it: no terminal on any of its
// standard streams, answers through pipes, and its exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "run_cli.h"

namespace stirps::testing {
namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs `stirps ARGS` through the shell with standard input from `input`
// (a shell redirection or pipeline head) and both outputs into files.
CliRun RunBinary(const std::string& args, const std::string& input = "</dev/null") {
  // Named for this process: ctest runs the tests side by side.
  const std::string stem = ::testing::TempDir() + "/stirps_cli_" + std::to_string(::getpid());
  const std::string out = stem + ".out";
  const std::string err = stem + ".err";
  const std::string command = input + " '" STIRPS_BINARY "' " + args + " >'" + out + "' 2>'" + err + "'";
  const int raw = std::system(command.c_str());
  CliRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = Slurp(out);
  run.err = Slurp(err);
  std::remove(out.c_str());
  std::remove(err.c_str());
  return run;
}

TEST(CliProcess, HelpVersionAndABadOptionWithoutATerminal) {
  const CliRun help = RunBinary("--help");
  EXPECT_EQ(help, RunCli({"--help"}));
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(RunBinary("--version"), RunCli({"--version"}));
  EXPECT_EQ(RunBinary("--bogus"), (CliRun{2, "", "stirps: unknown option '--bogus'\nTry 'stirps --help'.\n"}));
}

TEST(CliProcess, AnswersAndRefusals) {
  EXPECT_EQ(RunBinary("weekday 4 Jul 1776"), (CliRun{0, "That date falls on a Thursday\n", ""}));
  EXPECT_EQ(RunBinary("chart 16777216"), (CliRun{1, "", "stirps: That is an invalid number.\n"}));
  EXPECT_EQ(RunBinary("soundex", "printf 'Robert\\n\\nvan Dyke\\n' |"),
            (CliRun{1, "Robert\tR163\nVan Dyke\tV532\tAlso try coding without the prefix\n",
                    "stirps: line 2: Not a valid name.\n"}));
  EXPECT_EQ(RunBinary("dm Łukasiewicz brzęczy"),
            (CliRun{0, "Lukasiewicz\t854740\nBrzeczy\t744000 746400 794400 794640\n", ""}));
  // A tab inside a name cannot split the tab-separated output.
  EXPECT_EQ(RunBinary("soundex | cut -f2", "printf 'Smith\\tJohn\\n' |"), (CliRun{0, "S532\n", ""}));
}

}  // namespace
}  // namespace stirps::testing
