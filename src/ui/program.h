// The program's shared values, in one object that every routine receives,
// grouped by the part of the program that owns them. A fresh object is a
// fresh run of the program.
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
  int menuFrame = 2, menuShadow = 2, menuExplode = 1;
  int menuBarLast = 0;  // the item under the bar when the menu closed (kept for Esc)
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

// Filled once at start-up; read by the date routines. 1-based.
struct StartupTables {
  std::array<std::string, 13> monthName{};
  std::array<double, 13> monthDays{};
  std::array<std::string, 8> weekdayName{};  // index 1 is Thursday
};

struct DateState {
  double dateDay = 0, dateMonth = 0, dateYear = 0;
  double ageYears = 0, ageMonths = 0, ageDays = 0;
  double weekdayDayCount = 0;
  bool birthDateMode = false;
  int weekdayRow = 1;
  double warningYear = 0;
};

struct SoundexState {
  std::string previousDigit;  // a digit, a blank, or empty before the first use
};

struct Program {
  explicit Program(Console& c) : console(c) {}

  Console& console;
  Screen screen;
  WindowStack windows;
  MenuSettings menu;
  WorkArea work;
  MessageTexts messages;
  StartupTables tables;
  DateState dates;
  SoundexState soundex;
};

}  // namespace stirps
