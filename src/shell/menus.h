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

std::string_view MainMenuTitle();

// Main-menu items 1 to 6, in order: Date, Soundex, Ahnentafel,
// Relationship, Henry, Measurement.
const std::array<SubMenu, 6>& SubMenus();
const std::array<std::string_view, 8>& MainMenuItems();

}  // namespace stirps
