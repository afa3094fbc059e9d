// The menu tree: the main menu, the six sub-menus and their dispatch.
#pragma once

namespace stirps {

struct Program;
struct MenuSettings;

// Runs the whole program from start-up until "Quit" has been chosen.
void RunProgram(Program& p);
// The menu settings of the main menu; every menu opens where it does.
void SetMainMenu(MenuSettings& m);
// Runs the menu tree from the main menu until "Quit" has been chosen.
void RunMenuTree(Program& p);

}  // namespace stirps
