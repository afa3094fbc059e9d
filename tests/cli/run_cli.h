// Runs one command line through the entry function and keeps what it wrote.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"

namespace stirps::testing {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
  bool operator==(const CliRun&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const CliRun& r) {
  return os << "status " << r.status << "\nout:\n" << r.out << "err:\n" << r.err;
}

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

}  // namespace stirps::testing
