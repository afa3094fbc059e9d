// The items of every menu and the routine each one starts.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace stirps {

struct Program;
using Routine = void (*)(Program&);

struct MenuItem {
  std::string_view text;
  Routine routine;  // null for "Main Menu"; bound to the parts of the program it needs
};

struct SubMenu {
  std::string_view title;
  std::vector<MenuItem> items;
};

// The main menu's items by number: 1 to 6 open the sub-menus in the order
// of SubMenus(), then Help and Quit.
namespace main_menu {
inline constexpr int kFirstSubMenu = 1;
inline constexpr int kLastSubMenu = 6;
inline constexpr int kHelp = 7;
inline constexpr int kQuit = 8;
}  // namespace main_menu

std::string_view MainMenuTitle();

// Main-menu items 1 to 6, in order: Date, Soundex, Ahnentafel,
// Relationship, Henry, Measurement.
const std::array<SubMenu, 6>& SubMenus();
const std::array<std::string_view, 8>& MainMenuItems();

}  // namespace stirps
