// Brings a terminal from the cells it shows to the cells wanted, in as few
// bytes as is practical: only changed cells, cheap cursor moves and only
// the colour changes that are needed.
#pragma once

#include <string>

#include "platform/screen_image.h"

namespace stirps {

enum class ColourMode {
  Ansi16,      // the sixteen ANSI colours, bright foregrounds as bright codes
  TrueColour,  // the exact classic palette as 24-bit colour
  Mono,        // no colour: reverse video for light backgrounds, bold for bright text
};

class TerminalRenderer {
 public:
  explicit TerminalRenderer(ColourMode mode) : mode_(mode) {}

  // Appends the output that makes the terminal show `next`.
  void Render(const ScreenImage& next, std::string& out);
  // The terminal's contents are unknown (start, resize, resume): the next
  // Render clears it and draws every cell.
  void Invalidate() { valid_ = false; }
  ColourMode mode() const { return mode_; }

  // The escape sequence that sets attr from nothing (after a reset).
  std::string AttrSequence(int attr) const;

 private:
  void MoveTo(int row, int col, const ScreenImage& next, std::string& out);
  void SetAttr(int attr, std::string& out);

  ColourMode mode_;
  ScreenImage shown_{};
  bool valid_ = false;
  int row_ = 0, col_ = 0;  // the terminal's cursor; 0 when not known
  int attr_ = -1;          // the terminal's current attribute; -1 when not known
  bool cursorShown_ = false;
};

}  // namespace stirps
