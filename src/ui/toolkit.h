// The toolkit's state: the console, the screen, the window stack, the menu
// settings, the work area between routines and the message texts.
#pragma once

#include <array>
#include <string>

#include "platform/console.h"
#include "ui/screen.h"
#include "ui/window_stack.h"

namespace stirps {

// Read by LightBarMenu; set by the menu tree before each call.
struct MenuSettings {
  std::array<std::string, 9> menuItems{};  // 1-based
  int menuCount = 0;
  std::string menuTitle;
  int menuChoice = 0;  // in: item to highlight first (0: menuDefault); out: chosen item, 0 after Esc
  int menuDefault = 0;
  int menuRow = 2, menuCol = 2, menuWidth = 30;
  int menuAttr = 0, menuBarAttr = 0;
  Frame menuFrame = Frame::Double;
  Shadow menuShadow = Shadow::Right;
  Opening menuExplode = Opening::Explode;
  int menuBarLast = 0;  // the item under the bar when the menu closed (kept for Esc)

  // How a menu's window looks, which a list window copies.
  WindowLook Look() const {
    return {.attr = menuAttr, .frame = menuFrame, .shadow = menuShadow, .opening = menuExplode};
  }
};

// Where the last input panel stands and which windows a routine left open.
struct WorkArea {
  int panelTop = 2;
  int panelLines = 0;
  int resultWindowOpen = 0;  // -1: a result window is still on the screen
  int extraWindowOpen = 0;   // -1: a second such window is open
};

// The two numbers named by ShowNotDescended, each with its leading blank.
struct MessageTexts {
  std::string descendantText;
  std::string ancestorText;
};

// Everything the toolkit's routines work on. A subsystem's own values live
// in its own folder; the shell puts them and this together into the program.
struct Toolkit {
  explicit Toolkit(Console& c) : console(c) {}

  Console& console;
  Screen screen;
  WindowStack windows;
  MenuSettings menu;
  WorkArea work;
  MessageTexts messages;
};

}  // namespace stirps
