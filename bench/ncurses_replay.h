// The same frames drawn through ncurses, for comparison: one newterm on a
// temporary file, wide-character cells in the same colours, one doupdate
// per frame. Built only when CMake finds ncursesw (bench only).
#pragma once

#include <memory>

#include "platform/screen_image.h"

namespace stirps {

class NcursesReplay {
 public:
  // For TERM=xterm-256color at 80 x 25.
  NcursesReplay();
  ~NcursesReplay();
  // Draws the frame; returns the bytes ncurses wrote for it.
  long Show(const ScreenImage& screen);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace stirps
