// With no arguments, or the full-screen program's options alone, makes
// the real terminal and runs the program on it; with a command, the
// command line answers and no terminal is needed.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "platform/terminal_console.h"
#include "shell/menu_tree.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  using namespace stirps;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  ScreenOptions asked;
  if (!AsksForScreen(args, asked)) {
    FdSource in(0);
    FdSink out(1);
    FdSink err(2);
    return RunCommandLine(args, in, out, err);
  }
  std::string error;
  std::unique_ptr<TerminalConsole> console =
      TerminalConsole::Open(error, {.mouse = !asked.noMouse, .cursorShown = asked.cursor});
  if (!console) {
    std::fprintf(stderr, "stirps: %s\n", error.c_str());
    return 1;
  }
  return RunOnTerminal(*console, [](Console& c) {
    auto p = std::make_unique<Program>(c);
    RunProgram(*p);
    c.End(p->ui.screen.image);
  });
}
