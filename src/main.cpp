// With no arguments, makes the real terminal and runs the program on it;
// with arguments, the command line answers and no terminal is needed.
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
  if (argc > 1) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    FdSource in(0);
    FdSink out(1);
    FdSink err(2);
    return RunCommandLine(args, in, out, err);
  }
  std::string error;
  std::unique_ptr<TerminalConsole> console = TerminalConsole::Open(error);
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
