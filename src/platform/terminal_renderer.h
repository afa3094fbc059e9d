// Brings a terminal from the cells it shows to the cells wanted, in as few
// bytes as is practical: only changed cells, cheap cursor moves and only
// the colour changes that are needed.
#pragma once

#include <array>
#include <cstdint>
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
  void MoveTo(int row, int col, std::string& out);
  void SetAttr(int attr, std::string& out);
  bool IsCursorCell(int row, int col) const;
  // Whether two attributes look the same on a blank cell.
  bool LooksSame(int attrA, int attrB) const;
  // Whether a cell the terminal shows already looks as wanted.
  bool Shows(const Cell& shown, const Cell& wanted, int row, int col) const;
  // The attribute to write a wanted cell in: the current one when that
  // shows it just as well.
  int AttrFor(const Cell& wanted, int row, int col) const;

  ColourMode mode_;
  ScreenImage shown_{};  // what the terminal shows, cell by cell, in the attributes actually sent
  bool valid_ = false;
  int row_ = 0, col_ = 0;  // the terminal's cursor; 0 when not known
  int attr_ = -1;          // the terminal's current attribute; -1 when not known
  bool cursorShown_ = false;
  int cursorRow_ = 0, cursorCol_ = 0;  // where the frame being drawn wants the cursor; 0 when hidden
  // Per cell of the frame being drawn: the foreground of the next character
  // that has to be written from there on, -1 when none.
  std::array<std::int8_t, kScreenCells> nextFg_{};
};

}  // namespace stirps
