// stirps-frame-bytes [tour.keys]
//
// Runs windows, the menu bar and a key-script tour of the whole program on
// a console that puts every shown frame through the real terminal renderer,
// and prints, per case, the bytes the terminal would receive next to the
// reference figure for the same frames: the UTF-8 bytes of the cells that
// changed (every cell for the very first frame). Beeps are not counted.
// Time is virtual, so the figures are exact and the run takes milliseconds.
//
// Built with ncurses, it draws the same frames through ncurses too (see
// ncurses_replay.h) for the cases on xterm-256color.
//
// Output: one tab-separated line per case: name, bytes, changed-cell
// bytes, frames, ncurses bytes ("-" when not measured).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/console.h"
#include "platform/key_script.h"
#include "platform/scripted_console.h"
#include "platform/terminal_renderer.h"
#include "text/cp437.h"
#if STIRPS_BENCH_NCURSES
#include "ncurses_replay.h"
#endif
#include "shell/help_page.h"
#include "shell/menu_tree.h"
#include "shell/menus.h"
#include "shell/program.h"
#include "ui/attr.h"
#include "ui/calculator.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/reference_page.h"
#include "ui/window_stack.h"

namespace {

using namespace stirps;

// The terminal every figure but the last tours is measured on.
// (Each TERM's traits come from this machine's terminfo entry for it.)
const TerminalTraits kXterm = TraitsForTerm("xterm-256color");

struct Totals {
  long bytes = 0, changedCells = 0, frames = 0, ncurses = -1;  // -1: not measured
  Totals& operator+=(const Totals& o) {
    bytes += o.bytes;
    changedCells += o.changedCells;
    frames += o.frames;
    if (o.ncurses >= 0) ncurses = (ncurses < 0 ? 0 : ncurses) + o.ncurses;
    return *this;
  }
};

std::size_t Utf8Length(std::uint8_t code) {
  std::string s;
  AppendUtf8(s, kCp437Glyphs[code]);
  return s.size();
}

// Keys from a script, a virtual clock, and every frame rendered. The
// figures are kept per step: a step ends at each keystroke read, each timed
// wait and each Mark, so a case can pick out, say, the frames that follow
// one key.
class MeasuringConsole : public ScriptedConsole {
 public:
  MeasuringConsole(std::vector<Keystroke> keys, TerminalTraits mode, bool withNcurses)
      : ScriptedConsole(std::move(keys)), renderer_(mode) {
#if STIRPS_BENCH_NCURSES
    if (withNcurses) ncurses_ = std::make_unique<NcursesReplay>();
#else
    (void)withNcurses;
#endif
  }

  Keystroke ReadKey() override {
    const Keystroke key = ScriptedConsole::ReadKey();
    Mark();
    return key;
  }
  void Wait(double) override { Mark(); }
  void Beep() override {}
  void Show(const ScreenImage& screen, FrameKind) override {
    out_.clear();
    renderer_.Render(screen, out_);
    Totals t;
    t.bytes = static_cast<long>(out_.size());
    t.frames = 1;
    for (std::size_t i = 0; i < screen.cells.size(); ++i) {
      if (first_ || !(screen.cells[i] == shown_.cells[i]))
        t.changedCells += static_cast<long>(Utf8Length(screen.cells[i].ch));
    }
#if STIRPS_BENCH_NCURSES
    if (ncurses_) t.ncurses = ncurses_->Show(screen);
#endif
    first_ = false;
    shown_ = screen;
    steps_.back() += t;
  }
  void End(const ScreenImage& screen) override { Show(screen, FrameKind::Still); }

  void Mark() { steps_.emplace_back(); }
  const std::vector<Totals>& steps() const { return steps_; }

 private:
  TerminalRenderer renderer_;
  std::string out_;
  ScreenImage shown_{};
  bool first_ = true;
  std::vector<Totals> steps_{1};
#if STIRPS_BENCH_NCURSES
  std::unique_ptr<NcursesReplay> ncurses_;
#endif
};

struct Case {
  std::string name;
  Totals totals;
};

// Runs body on a fresh program; returns the figures step by step, with the
// program's last screen shown at the end (a window closed after the last
// wait is shown then, as the next wait would).
template <class Body>
std::vector<Totals> Steps(const std::string& script, TerminalTraits mode, Body body) {
  MeasuringConsole console(ParseKeyScript(script), mode, mode == kXterm);
  auto p = std::make_unique<Program>(console);
  try {
    if constexpr (std::is_invocable_v<Body, Program&, MeasuringConsole&>) {
      body(*p, console);
    } else {
      body(p->ui, console);
    }
  } catch (const RunEnded&) {  // the keys ran out
  }
  console.Show(p->ui.screen.image, FrameKind::Still);
  return console.steps();
}

// The blue work area, already on the terminal: what a window opens over.
void BlueWorkArea(Toolkit& ui, MeasuringConsole& c) {
  ui.screen.SetColours(15, 1);
  ui.screen.Clear();
  c.Show(ui.screen.image, FrameKind::Still);
  c.Mark();
}

std::vector<Case> WindowCases() {
  std::vector<Case> cases;
  const TerminalTraits mode = kXterm;

  // Steps: 0 set-up, 1 opening, 2 after Down, 3 after Esc (closing).
  const auto menu = Steps("<Down><Esc>", mode, [](Toolkit& ui, MeasuringConsole& c) {
    BlueWorkArea(ui, c);
    SetMainMenu(ui.menu);
    LightBarMenu(ui);
  });
  cases.push_back({"menu bar, moved one item", menu[2]});
  cases.push_back({"menu window: open", menu[1]});
  cases.push_back({"menu window: close", menu[3]});

  // Steps: 0 set-up, 1 opening (ends with the timed wait), 2 closing.
  const auto box = Steps("", mode, [](Toolkit& ui, MeasuringConsole& c) {
    BlueWorkArea(ui, c);
    ShowInvalidNumber(ui);
  });
  cases.push_back({"message box: open", box[1]});
  cases.push_back({"message box: close", box[2]});

  // A result window as a calculator leaves it: yellow on black, double
  // frame, shadow, one line of answer.
  const auto result = Steps("", mode, [](Toolkit& ui, MeasuringConsole& c) {
    BlueWorkArea(ui, c);
    OpenWindow(ui, {.row = 2, .col = 41, .height = 4, .width = 36}, kResultLook);
    CentreInWindow(ui, 1, "Person was born 23 February 1900"_cp);
    c.Show(ui.screen.image, FrameKind::Still);
    c.Mark();
    CloseWindow(ui);
  });
  cases.push_back({"result window: open", result[1]});
  cases.push_back({"result window: close", result[2]});

  // The help's first page: a full-page reference window left with one key.
  const auto page = Steps("<Enter>", mode, [](Toolkit& ui, MeasuringConsole& c) {
    BlueWorkArea(ui, c);
    ShowReferencePage(ui, help_page::kPages.front());
  });
  cases.push_back({"full-page reference window: open", page[1]});
  cases.push_back({"full-page reference window: close", page[2]});
  return cases;
}

Case Tour(const std::string& name, const std::string& script, TerminalTraits mode) {
  Totals all;
  const auto steps = Steps(script, mode, [](Program& p, MeasuringConsole&) {
    RunProgram(p);
    p.ui.console.End(p.ui.screen.image);
  });
  for (const Totals& t : steps) all += t;
  return {name, all};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: stirps-frame-bytes [tour.keys]\n";
    return 2;
  }
  std::vector<Case> cases = WindowCases();
  if (argc == 2) {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
      std::cerr << "stirps-frame-bytes: cannot read " << argv[1] << '\n';
      return 2;
    }
    // The tour ends on "Quit" in the main menu; Enter ends the program.
    const std::string script = std::string(std::istreambuf_iterator<char>(in), {}) + "<Enter>";
    try {
      cases.push_back(Tour("tour, then Quit", script, kXterm));
      cases.push_back(
          Tour("tour, then Quit (24-bit colour)", script, TraitsForTerm("xterm-256color", nullptr, "truecolor")));
      cases.push_back(Tour("tour, then Quit (monochrome)", script, TraitsForTerm("xterm-256color", "1")));
      cases.push_back(Tour("tour, then Quit (tmux-256color: moves and repeats, blanks written)", script,
                           TraitsForTerm("tmux-256color")));
      cases.push_back(Tour("tour, then Quit (a TERM that does not erase in colour)", script, TerminalTraits{}));
    } catch (const KeyScriptError& e) {
      std::cerr << "stirps-frame-bytes: " << e.what() << '\n';
      return 2;
    }
  }
  for (const Case& c : cases) {
    const std::string ncurses = c.totals.ncurses < 0 ? "-" : std::to_string(c.totals.ncurses);
    std::printf("%s\t%ld\t%ld\t%ld\t%s\n", c.name.c_str(), c.totals.bytes, c.totals.changedCells, c.totals.frames,
                ncurses.c_str());
  }
  return 0;
}
