// A light-bar list too long for a menu, in a window of its own: a heading
// above the items and notes below them stay in place, and the items, as
// many at once as the screen has room for, scroll under the bar.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace stirps {

struct Toolkit;

struct ListWindow {
  std::string_view title;   // centred on the top frame
  std::string_view footer;  // centred on the bottom frame
  std::span<const std::string> heading;
  std::span<const std::string> items;
  std::span<const std::string> notes;
  int row;  // of the top frame
};

// Opens the window in the menus' look, as wide as its widest row and
// centred across the screen with its shadow, as tall as the items or the
// screen below `row` allow, and moves the bar from item
// `first` (1 up) as a menu's bar moves. Returns the item chosen with Enter,
// or 0 after Esc; the window is closed again either way.
int ChooseFromList(Toolkit& ui, const ListWindow& list, int first);

}  // namespace stirps
