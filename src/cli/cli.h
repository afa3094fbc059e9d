// The command line: --help, --version and one sub-command per calculator,
// answering through the same cores as the screens. Needs no terminal.
#pragma once

#include <span>
#include <string_view>

#include "cli/cli_io.h"

namespace stirps {

// Runs the arguments that follow the program's name and gives the exit
// status: 0 answered, 1 an input was refused, 2 the command line is wrong.
// The full-screen program's options are taken and mean nothing here.
int RunCommandLine(std::span<const std::string_view> args, ByteSource& in, ByteSink& out, ByteSink& err);

// What the full-screen program is asked on its command line.
struct ScreenOptions {
  bool noMouse = false;  // --no-mouse: the terminal keeps the mouse
  bool cursor = false;   // --cursor: the cursor shown where the user's attention is
};

// True when the arguments ask for the full-screen program: none, or its
// options alone, which are then set in options.
bool AsksForScreen(std::span<const std::string_view> args, ScreenOptions& options);

}  // namespace stirps
