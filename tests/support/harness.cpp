/*
 * Feeds scripted keys to the program under test and turns running out of them into an ordinary
 * result. The other ways of running end in the Program overload of Run. Console and program
 * outlive a run, so the readers see what it left and a second run continues from there.
 */
#include "support/harness.h"

#include "platform/key_script.h"
#include "shell/menu_tree.h"
#include "support/screen_reading.h"

namespace stirps::testing {

// Members are built in the order the header declares them, each needing the one before: console,
// program, p, ui.
Harness::Harness(std::string_view script)
    : console(ParseKeyScript(script)), program(std::make_unique<Program>(console)), p(*program), ui(p.ui) {}

void Harness::Keys(std::string_view script) { console.AddKeys(ParseKeyScript(script)); }

RunEnd Harness::Run(const std::function<void(Program&)>& fn) {
  try {
    fn(p);
    return RunEnd::Returned;
  } catch (const RunEnded& end) {
    // Other causes go on to the test as exceptions, not mistaken for a wait.
    if (end.cause != RunEnded::Cause::KeysRanOut) throw;
    return RunEnd::WaitingForKey;
  }
}

RunEnd Harness::Run(const std::function<void(Toolkit&)>& fn) {
  return Run([&fn](Program& prog) { fn(prog.ui); });
}

RunEnd Harness::RunProgram() {
  // Unqualified, the name would find this member function instead.
  return Run([](Program& prog) { stirps::RunProgram(prog); });
}

std::string Harness::Text(int row, int col, int length) const { return ShownText(ui.screen.image, row, col, length); }

std::string Harness::Row(int row) const { return Text(row, 1, kScreenCols); }

int Harness::Attr(int row, int col) const { return ui.screen.image.At(row, col).attr; }

std::string Harness::ScreenText() const {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) {
    out += Row(r);
    if (r < kScreenRows) out += '\n';
  }
  return out;
}

std::vector<double> Harness::Waits() const {
  std::vector<double> waits;
  for (const auto& e : console.events()) {
    if (e.kind == ConsoleEvent::Kind::Wait) waits.push_back(e.seconds);
  }
  return waits;
}

std::vector<ScreenImage> Harness::WaitScreens() const {
  std::vector<ScreenImage> screens;
  for (const auto& e : console.events()) {
    if (e.kind == ConsoleEvent::Kind::Wait) screens.push_back(e.screen);
  }
  return screens;
}

}  // namespace stirps::testing
