#include "program_invariants.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/scripted_console.h"
#include "shell/menu_tree.h"
#include "shell/menus.h"
#include "shell/quit_page.h"
#include "shell/program.h"

namespace stirps::fuzz {

namespace {

[[noreturn]] void Broken(const std::string& what, const Toolkit& p) {
  throw InvariantBroken(what + " (windows " + std::to_string(p.windows.windowCount) + ", pool " +
                        std::to_string(p.windows.poolUsed) + ", refused " +
                        std::to_string(p.windows.refusedCount) + ", menu \"" + p.menu.menuTitle + "\")");
}

void CheckLimits(const Toolkit& p) {
  const WindowStack& w = p.windows;
  if (w.windowCount < 0 || w.windowCount > kMaxWindows) Broken("window count out of range", p);
  if (w.poolUsed < 0 || w.poolUsed > kSavePoolCells) Broken("save pool out of range", p);
  if (w.refusedCount != 0) Broken("a window was refused for want of room", p);
  // Each window's saved cells start where the one below it ended.
  int start = 0;
  for (int i = 1; i <= w.windowCount; ++i) {
    const int s = w.records[static_cast<std::size_t>(i)].saveStart;
    if (s < start || s > w.poolUsed) Broken("save pool stretches out of order", p);
    start = s;
  }
}

// LightBarMenu is waiting for a key: its window is on top and its bar is drawn.
bool MenuShown(const Toolkit& p) {
  const WindowRecord* top = p.windows.Top();
  const MenuSettings& m = p.menu;
  if (top == nullptr || m.menuChoice < 1 || m.menuChoice > m.menuCount) return false;
  if (top->row != m.menuRow || top->col != m.menuCol || top->height != m.menuCount + 2 ||
      top->width != m.menuWidth || top->attr != m.menuAttr || top->frame != m.menuFrame) {
    return false;
  }
  const int barRow = m.menuRow + m.menuChoice, barCol = m.menuCol + 1;
  return ScreenImage::OnScreen(barRow, barCol) && p.screen.image.At(barRow, barCol).attr == m.menuBarAttr;
}

void CheckMenu(const Toolkit& p) {
  if (!MenuShown(p)) return;
  const int below = p.windows.windowCount - 1;
  const int flagged = (p.work.resultWindowOpen == -1 ? 1 : 0) + (p.work.extraWindowOpen == -1 ? 1 : 0);
  // More windows than flags would never be closed; more flags than windows
  // would make PrepareWorkArea close the wrong window.
  if (below != flagged) {
    Broken("a menu stands on " + std::to_string(below) + " window(s) but " + std::to_string(flagged) +
               " are left for PrepareWorkArea",
           p);
  }
  if (p.menu.menuTitle == MainMenuTitle() && below != 0) Broken("a window was left under the main menu", p);
}

void CheckQuit(const Toolkit& p) {
  const MenuSettings& m = p.menu;
  if (m.menuTitle != MainMenuTitle() || m.menuChoice != main_menu::kQuit || m.menuBarLast != main_menu::kQuit) {
    Broken("the program ended other than by \"Quit\" in the main menu", p);
  }
  const WindowRecord* top = p.windows.Top();
  if (p.windows.windowCount != 1 || top == nullptr || top->row != 9 || top->col != 11) {
    Broken("the quit notice is not the one window left", p);
  }
  const std::string_view first = quit_page::kLines[0];
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (p.screen.image.At(10, 13 + static_cast<int>(i)).ch != static_cast<unsigned char>(first[i])) {
      Broken("the quit notice is not on the screen", p);
    }
  }
}

class CheckingConsole : public ScriptedConsole {
 public:
  using ScriptedConsole::ScriptedConsole;
  void Watch(const Toolkit& p) { program_ = &p; }

  int ReadKey() override {
    if (program_ != nullptr) {
      CheckLimits(*program_);
      CheckMenu(*program_);
    }
    return ScriptedConsole::ReadKey();
  }

  void Show(const ScreenImage& screen, FrameKind kind) override {
    if (program_ != nullptr) CheckLimits(*program_);
    ScriptedConsole::Show(screen, kind);
  }

 private:
  const Toolkit* program_ = nullptr;
};

}  // namespace

ProgramEnd RunProgramChecked(std::span<const unsigned char> keys) {
  const std::size_t n = std::min(keys.size(), kMaxKeysPerRun);
  CheckingConsole console(std::vector<int>(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(n)));
  console.SetRecording(false);
  auto program = std::make_unique<Program>(console);
  console.Watch(program->ui);
  try {
    RunProgram(*program);
  } catch (const KeysExhausted&) {
    CheckLimits(program->ui);
    return ProgramEnd::KeysRanOut;
  }
  CheckLimits(program->ui);
  CheckQuit(program->ui);
  return ProgramEnd::Quit;
}

}  // namespace stirps::fuzz
