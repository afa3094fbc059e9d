#include "shell/menu_tree.h"

#include "shell/help_screen.h"
#include "shell/menus.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "ui/attr.h"
#include "ui/menu.h"
#include "ui/work_area.h"

namespace stirps {

namespace {

constexpr int kMain = -1;  // the current menu: the main menu, or a sub-menu's index

}  // namespace

void SetMainMenu(MenuSettings& m) {
  const auto& items = MainMenuItems();
  for (std::size_t i = 0; i < items.size(); ++i) m.menuItems[i + 1] = items[i];
  m.menuCount = static_cast<int>(items.size());
  m.menuTitle = MainMenuTitle();
  m.menuRow = 2;
  m.menuCol = 2;
  m.menuWidth = 30;
  m.menuAttr = FNattr(kWhite, kBlack);
  m.menuBarAttr = FNattr(kBlack, kLightGrey);
  m.menuFrame = Frame::Double;
  m.menuShadow = Shadow::Right;
  m.menuExplode = Opening::Explode;
  m.menuDefault = main_menu::kHelp;
}

namespace {

void SetSubMenu(MenuSettings& m, const SubMenu& sub) {
  for (std::size_t i = 0; i < sub.items.size(); ++i) m.menuItems[i + 1] = sub.items[i].text;
  m.menuCount = static_cast<int>(sub.items.size());
  m.menuTitle = sub.title;
}

// Returns false once "Quit" has been chosen.
bool RunMainMenu(Toolkit& ui, int& current) {
  SetMainMenu(ui.menu);
  LightBarMenu(ui);
  const int choice = ui.menu.menuChoice;
  if (choice == 0) {  // Esc: the main menu again, the bar where it was
    ui.menu.menuChoice = ui.menu.menuBarLast;
  } else if (choice <= main_menu::kLastSubMenu) {
    ui.menu.menuChoice = 1;
    current = choice - main_menu::kFirstSubMenu;
  } else if (choice == main_menu::kHelp) {
    ShowHelp(ui);
  } else {
    ShowQuit(ui);
    return false;
  }
  return true;
}

void RunSubMenu(Program& p, int& current) {
  const SubMenu& sub = SubMenus()[static_cast<std::size_t>(current)];
  Toolkit& ui = p.ui;
  SetSubMenu(ui.menu, sub);
  LightBarMenu(ui);
  const int n = ui.menu.menuCount;
  // Esc in a sub-menu does what its "Main Menu" item does.
  const int k = ui.menu.menuChoice == 0 ? n : ui.menu.menuChoice;
  if (k < n) {
    ui.menu.menuChoice = n;
    PrepareWorkArea(ui);
    sub.items[static_cast<std::size_t>(k - 1)].routine(p);
  } else {
    ui.menu.menuChoice = main_menu::kQuit;  // back in the main menu the bar stands on "Quit"
    PrepareWorkArea(ui);
    current = kMain;
  }
}

}  // namespace

void RunMenuTree(Program& p) {
  int current = kMain;
  for (;;) {
    if (current == kMain) {
      if (!RunMainMenu(p.ui, current)) return;
    } else {
      RunSubMenu(p, current);
    }
  }
}

void StartProgram(Program& p) {
  FillStartupTables(p.tables);
  ShowWelcome(p.ui);
}

void RunProgram(Program& p) {
  StartProgram(p);
  RunMenuTree(p);
}

}  // namespace stirps
