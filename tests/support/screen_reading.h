// Reading what a screen shows, for every screen test: one way to turn cells
// into UTF-8 text, and the screens shown during the timed waits.
#pragma once

#include <string>
#include <vector>

#include "platform/screen_image.h"
#include "support/harness.h"

namespace stirps::testing {

// The attribute bytes the screens show, written out as bytes so that a
// wrong colour pair in the program cannot hide behind the same FNattr call.
inline constexpr int kBackgroundAttr = 0x1F;    // white on blue
inline constexpr int kPanelAttr = 0x4F;         // white on red: the input panel
inline constexpr int kResultAttr = 0x0E;        // yellow on black: results and pages
inline constexpr int kIntroductionAttr = 0x6F;  // white on brown: introductions and message boxes
inline constexpr int kMenuAttr = 0x0F;          // white on black
inline constexpr int kBarAttr = 0x70;           // black on light grey: the menu bar
inline constexpr int kShadowAttr = 0x00;        // solid black

// Part of a row as UTF-8; cells past column 80 are not read.
std::string ShownText(const ScreenImage& image, int row, int col, int length);
// A whole row of 80 cells as UTF-8.
std::string ShownRow(const ScreenImage& image, int row);

// The screen row of the menu bar (a menu at row 2, column 2), or 0 where
// no bar is shown.
int MenuBarRow(const Harness& h);

// The texts without the blanks around them.
std::string Trimmed(const std::string& s);
// A UTF-8 text padded with blanks to `cells` screen cells.
std::string Padded(const std::string& utf8, int cells);
std::string Repeated(const std::string& s, int n);
// n blanks.
std::string Blanks(int n);

// A harness whose screen is as the menu tree leaves it for a routine: the
// blue background, no window but the routine's own.
Harness& OnBlueScreen(Harness& h);

// The texts of the message boxes shown during the timed waits, in order:
// the boxes at row 21 and, for "not descended", at row 19.
std::vector<std::string> MessagesShown(const Harness& h);

}  // namespace stirps::testing
