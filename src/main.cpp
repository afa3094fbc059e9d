// Makes the real terminal and runs the program on it.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/terminal_console.h"
#include "shell/menu_tree.h"
#include "shell/program.h"

int main() {
  using namespace stirps;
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
