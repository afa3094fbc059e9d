#include "program_invariants.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/console.h"
#include "shell/menu_tree.h"
#include "shell/menus.h"
#include "shell/program.h"
#include "shell/quit_page.h"

namespace stirps::fuzz {

namespace {

constexpr unsigned char kNoKeyScan = 0;    // after 0: a sequence that names no key
constexpr unsigned char kMouseScan = 255;  // after 0: a mouse event; no key has this scan code
constexpr std::size_t kMouseBytes = 3;     // action, row, column
constexpr unsigned char kActionBits = 3;

[[noreturn]] void Broken(const std::string& what, const Toolkit& ui) {
  throw InvariantBroken(what + " (windows " + std::to_string(ui.windows.windowCount) + ", pool " +
                        std::to_string(ui.windows.poolUsed) + ", refused " + std::to_string(ui.windows.refusedCount) +
                        ", menu \"" + ui.menu.menuTitle + "\")");
}

void CheckLimits(const Toolkit& ui) {
  const WindowStack& w = ui.windows;
  if (w.windowCount < 0 || w.windowCount > kMaxWindows) Broken("window count out of range", ui);
  if (w.poolUsed < 0 || w.poolUsed > kSavePoolCells) Broken("save pool out of range", ui);
  if (w.refusedCount != 0) Broken("a window was refused for want of room", ui);
  // Each window's saved cells start where the one below it ended.
  int start = 0;
  for (int i = 1; i <= w.windowCount; ++i) {
    const int s = w.records[static_cast<std::size_t>(i)].saveStart;
    if (s < start || s > w.poolUsed) Broken("save pool stretches out of order", ui);
    start = s;
  }
}

// LightBarMenu is waiting for a key: its window is on top and its bar is drawn.
bool MenuShown(const Toolkit& ui) {
  const WindowRecord* top = ui.windows.Top();
  const MenuSettings& m = ui.menu;
  if (top == nullptr || m.menuChoice < 1 || m.menuChoice > m.menuCount) return false;
  if (top->row != m.menuRow || top->col != m.menuCol || top->height != m.menuCount + 2 || top->width != m.menuWidth ||
      top->attr != m.menuAttr || top->frame != m.menuFrame) {
    return false;
  }
  const int barRow = m.menuRow + m.menuChoice, barCol = m.menuCol + 1;
  return ScreenImage::OnScreen(barRow, barCol) && ui.screen.image.At(barRow, barCol).attr == m.menuBarAttr;
}

void CheckMenu(const Toolkit& ui) {
  if (!MenuShown(ui)) return;
  const int below = ui.windows.windowCount - 1;
  const int flagged = (ui.work.resultWindowOpen == -1 ? 1 : 0) + (ui.work.extraWindowOpen == -1 ? 1 : 0);
  // More windows than flags would never be closed; more flags than windows
  // would make PrepareWorkArea close the wrong window.
  if (below != flagged) {
    Broken("a menu stands on " + std::to_string(below) + " window(s) but " + std::to_string(flagged) +
               " are left for PrepareWorkArea",
           ui);
  }
  if (ui.menu.menuTitle == MainMenuTitle() && below != 0) Broken("a window was left under the main menu", ui);
}

void CheckQuit(const Toolkit& ui) {
  const MenuSettings& m = ui.menu;
  if (m.menuTitle != MainMenuTitle() || m.menuChoice != main_menu::kQuit || m.menuBarLast != main_menu::kQuit) {
    Broken("the program ended other than by \"Quit\" in the main menu", ui);
  }
  const WindowRecord* top = ui.windows.Top();
  const WindowPlace& place = quit_page::kPlace;
  if (ui.windows.windowCount != 1 || top == nullptr || top->row != place.row || top->col != place.col) {
    Broken("the quit notice is not the one window left", ui);
  }
  const PageLine& first = quit_page::kLines[0];
  for (std::size_t i = 0; i < first.text.size(); ++i) {
    const Cell& cell = ui.screen.image.At(place.row + first.row, place.col + first.col + static_cast<int>(i));
    if (cell.ch != static_cast<unsigned char>(first.text[i])) Broken("the quit notice is not on the screen", ui);
  }
}

// Keys come straight from the input's bytes, waits and beeps cost nothing,
// a window opens in one step, and each frame shown is checked rather than
// kept: the fuzzer runs millions of inputs and needs nothing of a run but
// the rules.
class CheckingConsole final : public Console {
 public:
  void Load(std::span<const unsigned char> keys, const Toolkit& ui) {
    keys_ = ClassicKeys(keys);
    program_ = &ui;
    entryAtMouse_.reset();  // a run ends when its keys do, perhaps just after a mouse event
  }

  Keystroke ReadKey() override {
    CheckLimits(*program_);
    CheckMenu(*program_);
    CheckEntryAfterMouse();
    if (const std::optional<Keystroke> key = keys_.Next()) {
      const ScreenImage& now = program_->screen.image;
      // In an entry (the only place the cursor shows) the mouse is passed over.
      if (key->kind == Keystroke::Kind::Mouse && now.cursorVisible) {
        entryAtMouse_ = now;
      } else {
        entryAtMouse_.reset();
      }
      return *key;
    }
    throw RunEnded::KeysRanOut();
  }
  void Wait(double) override {}
  void Beep() override {}
  void Show(const ScreenImage&, FrameKind) override { CheckLimits(*program_); }
  // Every step of an opening has the window stack of the finished window,
  // so checking that one frame checks them all.
  bool ShowsAnimation() const override { return false; }
  void End(const ScreenImage&) override {}

 private:
  void CheckEntryAfterMouse() const {
    if (!entryAtMouse_) return;
    const ScreenImage& now = program_->screen.image;
    if (!now.cursorVisible || now.cells != entryAtMouse_->cells || now.cursorRow != entryAtMouse_->cursorRow ||
        now.cursorCol != entryAtMouse_->cursorCol) {
      Broken("the mouse changed or ended an entry", *program_);
    }
  }

  ClassicKeys keys_;
  const Toolkit* program_ = nullptr;
  std::optional<ScreenImage> entryAtMouse_;  // the entry as a mouse event found it
};

// Each run copies the program as start-up left it.
static_assert(std::is_copy_constructible_v<Program>, "the fuzz runs start from a copy of the program");

}  // namespace

std::optional<Keystroke> ClassicKeys::Next() {
  if (next_ == bytes_.size()) return std::nullopt;
  const unsigned char code = bytes_[next_++];
  if (code != Keystroke::kExtendedCode) return Keystroke::Char(code);
  if (next_ == bytes_.size()) return std::nullopt;
  const unsigned char scan = bytes_[next_++];
  if (scan == kMouseScan) {
    if (bytes_.size() - next_ < kMouseBytes) {
      next_ = bytes_.size();
      return std::nullopt;
    }
    const auto action = static_cast<Keystroke::MouseAction>(bytes_[next_] & kActionBits);
    const Keystroke mouse = Keystroke::Mouse(action, bytes_[next_ + 1], bytes_[next_ + 2]);
    next_ += kMouseBytes;
    return mouse;
  }
  return scan == kNoKeyScan ? Keystroke::Unnamed() : Keystroke::Ext(scan);
}

std::vector<Keystroke> ClassicKeys::All() {
  std::vector<Keystroke> keys;
  while (const std::optional<Keystroke> key = Next()) keys.push_back(*key);
  return keys;
}

struct ProgramRunner::State {
  CheckingConsole console;
  std::unique_ptr<Program> started = std::make_unique<Program>(console);
  std::optional<Program> run;  // kept here, so that a run allocates no program
};

ProgramRunner::ProgramRunner() : state_(std::make_unique<State>()) {
  Program& p = *state_->started;
  state_->console.Load({}, p.ui);
  try {
    StartProgram(p);
  } catch (const RunEnded&) {
    throw InvariantBroken("start-up waits for a key, so no run can start from a copy of it");
  }
  CheckLimits(p.ui);
}

ProgramRunner::~ProgramRunner() = default;

ProgramEnd ProgramRunner::Run(std::span<const unsigned char> keys, const std::function<void(const Program&)>& then) {
  std::optional<Program>& run = state_->run;
  Program& p = run.emplace(*state_->started);
  state_->console.Load(keys.first(std::min(keys.size(), kMaxKeysPerRun)), p.ui);
  ProgramEnd end = ProgramEnd::Quit;
  try {
    RunMenuTree(p);
  } catch (const RunEnded&) {  // this console's only way to end a run
    end = ProgramEnd::KeysRanOut;
  }
  CheckLimits(p.ui);
  if (end == ProgramEnd::Quit) CheckQuit(p.ui);
  if (then) then(p);
  run.reset();
  return end;
}

}  // namespace stirps::fuzz
