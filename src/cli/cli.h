// The command line: --help, --version and one sub-command per calculator,
// answering through the same cores as the screens. Needs no terminal.
#pragma once

#include <span>
#include <string_view>

#include "cli/cli_io.h"

namespace stirps {

// Runs the arguments that follow the program's name and gives the exit
// status: 0 answered, 1 an input was refused, 2 the command line is wrong.
int RunCommandLine(std::span<const std::string_view> args, ByteSource& in, ByteSink& out, ByteSink& err);

}  // namespace stirps
