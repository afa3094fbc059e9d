// Runs one command line through the entry function and keeps what it wrote.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"

namespace stirps::testing {

// Equality covers the status and both texts, so an expected value must also name the stream that
// stays empty. The -1 marks a run whose status was never set.
struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
  bool operator==(const CliRun&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const CliRun& r) {
  return os << "status " << r.status << "\nout:\n" << r.out << "err:\n" << r.err;
}

// Works inside the test process: the entry function reads `input` as its standard input, empty by
// default, and the two sinks are copied out once it returns.
inline CliRun RunCli(const std::vector<std::string_view>& args, std::string input = {}) {
  StringSource in(std::move(input));
  StringSink out;
  StringSink err;
  CliRun run;
  run.status = RunCommandLine(args, in, out, err);
  run.out = out.text;
  run.err = err.text;
  return run;
}

// A command line and what it should give.
struct CliCase {
  std::vector<std::string_view> args;
  CliRun expected;
};

// Brackets show where each argument begins and ends: {"a b", ""} gives "[a b] []".
inline std::string Joined(const std::vector<std::string_view>& args) {
  std::string s;
  for (const auto a : args) s += std::string(s.empty() ? "" : " ") + "[" + std::string(a) + "]";
  return s;
}

inline void CheckAll(const std::vector<CliCase>& cases) {
  for (const CliCase& c : cases) {
    SCOPED_TRACE(Joined(c.args));
    EXPECT_EQ(RunCli(c.args), c.expected);
  }
}

}  // namespace stirps::testing
