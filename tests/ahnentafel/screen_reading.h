// Reading the screens of this subsystem's routines in tests.
#pragma once

#include <string>
#include <vector>

#include "platform/cp437.h"
#include "support/harness.h"

namespace stirps::testing {

// A harness whose screen is as the menu tree leaves it for a routine: the
// blue background, no window but the routine's own.
inline Harness& OnBlueScreen(Harness& h) {
  h.ui.screen.SetColours(15, 1);
  h.ui.screen.Clear();
  return h;
}

inline std::string ShownText(const ScreenImage& image, int row, int col, int length) {
  std::string codes;
  for (int c = col; c < col + length && c <= kScreenCols; ++c) codes += static_cast<char>(image.At(row, c).ch);
  return Cp437ToUtf8(codes);
}

inline std::string Trimmed(std::string s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The texts of the message boxes shown during the timed waits, in order:
// the boxes at row 21 and, for "not descended", at row 19.
inline std::vector<std::string> MessagesShown(const Harness& h) {
  std::vector<std::string> texts;
  for (const auto& e : h.console.events()) {
    if (e.kind != ConsoleEvent::Kind::Wait) continue;
    for (int top : {21, 19}) {
      if (ShownText(e.screen, top, 21, 1) != "╔") continue;
      int right = 22;
      while (right < kScreenCols && ShownText(e.screen, top, right, 1) != "╗") ++right;
      texts.push_back(Trimmed(ShownText(e.screen, top + 1, 22, right - 22)));
      break;
    }
  }
  return texts;
}

// Where CentreInWindow puts a text on a window that starts at `col` and is
// `width` wide.
inline int CentredColumn(int col, int width, std::size_t length) {
  return (col + col + width) / 2 - static_cast<int>(length) / 2;
}

}  // namespace stirps::testing
