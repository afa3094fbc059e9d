// stirps-frame-bytes [tour.keys]
//
// Runs windows, the menu bar and a key-script tour of the whole program on
// a console that puts every shown frame through the real terminal renderer,
// and prints, per case, the bytes the terminal would receive next to the
// smallest possible figure for the same frames: the UTF-8 bytes of the cells
// that changed (every cell for the very first frame). Beeps are not counted.
// Time is virtual, so the figures are exact and the run takes milliseconds.
//
// Output: one tab-separated line per case: name, bytes, smallest, frames.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/key_script.h"
#include "platform/terminal_renderer.h"
#include "shell/help_screen.h"
#include "shell/menu_tree.h"
#include "shell/menus.h"
#include "ui/attr.h"
#include "ui/calculator.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "shell/program.h"
#include "ui/window_stack.h"

namespace {

using namespace stirps;

struct Totals {
  long bytes = 0, smallest = 0, frames = 0;
  Totals& operator+=(const Totals& o) {
    bytes += o.bytes;
    smallest += o.smallest;
    frames += o.frames;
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
class MeasuringConsole : public Console {
 public:
  MeasuringConsole(std::vector<int> keys, ColourMode mode) : keys_(std::move(keys)), renderer_(mode) {}

  int ReadKey() override {
    if (next_ >= keys_.size()) throw KeysExhausted();
    const int key = keys_[next_++];
    // 0 only announces an extended key: the step ends with its scan code.
    if (key != 0 || extended_) Mark();
    extended_ = key == 0 && !extended_;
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
      if (first_ || !(screen.cells[i] == shown_.cells[i])) t.smallest += static_cast<long>(Utf8Length(screen.cells[i].ch));
    }
    first_ = false;
    shown_ = screen;
    steps_.back() += t;
  }
  void End(const ScreenImage& screen) override { Show(screen, FrameKind::Still); }

  void Mark() { steps_.emplace_back(); }
  const std::vector<Totals>& steps() const { return steps_; }

 private:
  std::vector<int> keys_;
  std::size_t next_ = 0;
  bool extended_ = false;
  TerminalRenderer renderer_;
  std::string out_;
  ScreenImage shown_{};
  bool first_ = true;
  std::vector<Totals> steps_{1};
};

struct Case {
  std::string name;
  Totals totals;
};

// Runs body on a fresh program; returns the figures step by step, with the
// program's last screen shown at the end (a window closed after the last
// wait is shown then, as the next wait would).
template <class Body>
std::vector<Totals> Steps(const std::string& script, ColourMode mode, Body body) {
  MeasuringConsole console(ParseKeyScript(script), mode);
  auto p = std::make_unique<Program>(console);
  try {
    if constexpr (std::is_invocable_v<Body, Program&, MeasuringConsole&>) {
      body(*p, console);
    } else {
      body(p->ui, console);
    }
  } catch (const KeysExhausted&) {
  }
  console.Show(p->ui.screen.image, FrameKind::Still);
  return console.steps();
}

// The blue work area, already on the terminal: what a window opens over.
void BlueWorkArea(Toolkit& p, MeasuringConsole& c) {
  p.screen.SetColours(15, 1);
  p.screen.Clear();
  c.Show(p.screen.image, FrameKind::Still);
  c.Mark();
}

std::vector<Case> WindowCases() {
  std::vector<Case> cases;
  const ColourMode mode = ColourMode::Ansi16;

  // Steps: 0 set-up, 1 opening, 2 after Down, 3 after Esc (closing).
  const auto menu = Steps("<Down><Esc>", mode, [](Toolkit& p, MeasuringConsole& c) {
    BlueWorkArea(p, c);
    SetMainMenu(p.menu);
    LightBarMenu(p);
  });
  cases.push_back({"menu bar, moved one item", menu[2]});
  cases.push_back({"menu window: open", menu[1]});
  cases.push_back({"menu window: close", menu[3]});

  // Steps: 0 set-up, 1 opening (ends with the timed wait), 2 closing.
  const auto box = Steps("", mode, [](Toolkit& p, MeasuringConsole& c) {
    BlueWorkArea(p, c);
    ShowInvalidNumber(p);
  });
  cases.push_back({"message box: open", box[1]});
  cases.push_back({"message box: close", box[2]});

  // A result window as a calculator leaves it: yellow on black, double
  // frame, shadow, one line of answer.
  const auto result = Steps("", mode, [](Toolkit& p, MeasuringConsole& c) {
    BlueWorkArea(p, c);
    OpenWindow(p, {.row = 2, .col = 41, .height = 4, .width = 36}, kResultLook);
    CentreInWindow(p, 1, "Person was born 23 February 1900"_cp);
    c.Show(p.screen.image, FrameKind::Still);
    c.Mark();
    CloseWindow(p);
  });
  cases.push_back({"result window: open", result[1]});
  cases.push_back({"result window: close", result[2]});

  // The help page: a full-page reference window left with one key.
  const auto page = Steps("<Enter>", mode, [](Toolkit& p, MeasuringConsole& c) {
    BlueWorkArea(p, c);
    ShowHelp(p);
  });
  cases.push_back({"full-page reference window: open", page[1]});
  cases.push_back({"full-page reference window: close", page[2]});
  return cases;
}

Case Tour(const std::string& name, const std::string& script, ColourMode mode) {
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
      cases.push_back(Tour("tour, then Quit", script, ColourMode::Ansi16));
      cases.push_back(Tour("tour, then Quit (24-bit colour)", script, ColourMode::TrueColour));
      cases.push_back(Tour("tour, then Quit (monochrome)", script, ColourMode::Mono));
    } catch (const KeyScriptError& e) {
      std::cerr << "stirps-frame-bytes: " << e.what() << '\n';
      return 2;
    }
  }
  for (const Case& c : cases) {
    std::printf("%s\t%ld\t%ld\t%ld\n", c.name.c_str(), c.totals.bytes, c.totals.smallest, c.totals.frames);
  }
  return 0;
}
