// The light bar that the menus and lists share: items on rows of the top
// window, a bar over one of them, moved by the menu's keys.
#pragma once

#include <span>
#include <string>

#include "ui/window_stack.h"

namespace stirps {

struct Toolkit;

// How an item stands on its row: centred between the window's frames, as
// the menus have it, or from the first column inside, as a table's rows.
enum class ItemPlace { Centred, FromLeft };

struct LightBar {
  std::span<const std::string> items;  // item 1 first
  int firstRow;                        // the screen row of the first row of items
  int col, width;                      // the window's; the bar covers its inside, frame excluded
  int rowsShown;                       // rows of items; with fewer rows than items they scroll under the bar
  int attr, barAttr;
  Frame frame;  // while items are out of view, its right side shows which way
  ItemPlace place;
  // An answer a routine left beside the menu, just asked for: the cursor
  // stands on its first line until the bar first moves (null: none).
  const WindowRecord* answer = nullptr;
};

// Writes the items in view, then moves the bar from item `bar` (1 up): Up,
// Left, "-", "8", "4" and a notch of the wheel up move it one item up,
// Down, Right, "+", "2", "6" and the wheel down one down, wrapping round
// at either end; Enter or a click on an item ends (after moving the bar
// there), Esc or a right click ends too. Returns true for Enter or the
// click; `bar` is left on the item under the bar. Meanwhile the cursor
// stands on the first letter of that item.
bool MoveLightBar(Toolkit& ui, const LightBar& lightBar, int& bar);

}  // namespace stirps
