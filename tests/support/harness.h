// Runs routines, or the whole program, on the scripted console and reads
// back what the screen shows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scripted_console.h"
#include "shell/program.h"

namespace stirps::testing {

class Harness {
 public:
  // The script uses the key-script notation: "Smith<Enter>", "<Down><Esc>".
  explicit Harness(std::string_view script = {});

  void Keys(std::string_view script);
  // Runs fn on the program; returns true when it returned, false when the
  // keys ran out while it waited for one.
  bool Run(const std::function<void(Program&)>& fn);
  bool Run(const std::function<void(Toolkit&)>& fn);
  // A routine, called with the parts of the program its parameters name.
  template <class... Parts>
  bool Run(void (*routine)(Parts&...)) {
    return Run([routine](Program& prog) { CallWithParts(prog, routine); });
  }
  // Runs the whole program from start-up; true when it ended by "Quit".
  bool RunProgram();

  // What the program's screen holds now.
  std::string Row(int row) const;                        // 80 cells as UTF-8
  std::string Text(int row, int col, int length) const;  // part of a row as UTF-8
  int Attr(int row, int col) const;
  std::string ScreenText() const;  // 25 rows joined by newlines
  // The durations of the timed waits, in order.
  std::vector<double> Waits() const;
  int Beeps() const { return console.beeps(); }

  ScriptedConsole console;
  std::unique_ptr<Program> program;
  Program& p;
  Toolkit& ui;  // p.ui
};

}  // namespace stirps::testing
