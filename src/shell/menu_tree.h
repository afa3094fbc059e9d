// The menu tree: the main menu, the six sub-menus and their dispatch.
#pragma once

namespace stirps {

struct Program;
struct MenuSettings;

// Runs the whole program from start-up until "Quit" has been chosen.
void RunProgram(Program& p);
// Start-up, up to the main menu. It reads no key, so a copy of the program
// taken here can stand in for start-up in any number of later runs.
void StartProgram(Program& p);
// The menu settings of the main menu; every menu opens where it does.
void SetMainMenu(MenuSettings& m);
// Runs the menu tree from the main menu until "Quit" has been chosen.
void RunMenuTree(Program& p);

}  // namespace stirps
