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

// How a run on the scripted console ended: the routine returned (for the
// whole program: it ended through "Quit"), or the keys ran out while it was
// waiting for one.
enum class RunEnd { Returned, WaitingForKey };

class Harness {
 public:
  // The script uses the key-script notation: "Smith<Enter>", "<Down><Esc>".
  explicit Harness(std::string_view script = {});

  void Keys(std::string_view script);
  // Runs fn on the program until it returns or the keys run out.
  RunEnd Run(const std::function<void(Program&)>& fn);
  RunEnd Run(const std::function<void(Toolkit&)>& fn);
  // A routine, called with the parts of the program its parameters name.
  template <class... Parts>
  RunEnd Run(void (*routine)(Parts&...)) {
    return Run([routine](Program& prog) { CallWithParts(prog, routine); });
  }
  // Runs the whole program from start-up.
  RunEnd RunProgram();

  // What the program's screen holds now.
  std::string Row(int row) const;                        // 80 cells as UTF-8
  std::string Text(int row, int col, int length) const;  // part of a row as UTF-8
  int Attr(int row, int col) const;
  std::string ScreenText() const;  // 25 rows joined by newlines
  // The durations of the timed waits, in order.
  std::vector<double> Waits() const;
  // The screens shown during those waits, in the same order.
  std::vector<ScreenImage> WaitScreens() const;
  int Beeps() const { return console.beeps(); }

  ScriptedConsole console;
  std::unique_ptr<Program> program;
  Program& p;
  Toolkit& ui;  // p.ui
};

}  // namespace stirps::testing
