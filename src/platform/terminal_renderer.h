// Brings a terminal from the cells it shows to the cells wanted, in as few
// bytes as is practical: only changed cells, runs of blanks erased where
// the terminal erases in colour, the cheapest cursor moves and only the
// colour changes that are needed, each using only what the terminal's
// traits allow. How colours are said is the colour encoder's.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

#include "platform/colour_encoder.h"
#include "platform/screen_image.h"
#include "platform/terminal_traits.h"

namespace stirps {

class TerminalRenderer {
 public:
  // The terminal's cursor goes where a frame wants it: shown at an entry;
  // at the place of the user's attention otherwise, hidden there unless
  // attentionShown (for braille displays that do not follow a hidden
  // cursor); hidden and left where it is when there is no such place.
  explicit TerminalRenderer(TerminalTraits traits, bool attentionShown = false)
      : traits_(traits), encoder_(traits.colours), attentionShown_(attentionShown) {}

  // Appends the output that makes the terminal show `next`.
  void Render(const ScreenImage& next, std::string& out);
  // The terminal's contents are unknown (start, resize, resume, a notice):
  // the next Render clears it, draws every cell and sends the cursor's
  // visibility again.
  void Invalidate() {
    valid_ = false;
    cursorKnown_ = false;
  }
  // The terminal's size, the screen's 80 x 25 or more: beyond the screen
  // it keeps its own colours, so no erase may reach there in colour.
  void SetTerminalSize(int rows, int cols);
  const TerminalTraits& traits() const { return traits_; }

 private:
  void SetAttr(int attr, std::string& out);
  // The bytes that move the cursor from (fromRow, fromCol) to (row, col);
  // a column of 0 is not known. rewriteFrom is set to the first cell the
  // move writes again, 0 when it writes none.
  std::string PlanMove(int fromRow, int fromCol, int row, int col, int& rewriteFrom) const;
  void MoveTo(int row, int col, std::string& out);
  // Clears the terminal, in the colours of the most common blank where
  // that leaves every cell right; returns false when it cleared in the
  // terminal's own colours instead, which no wanted cell has.
  bool Clear(const ScreenImage& next, std::string& out);
  // Whether an erase to the end of the row, of the screen, leaves the
  // cells beyond the screen in the terminal's own colours.
  bool CanEraseToLineEnd() const;
  bool CanEraseToScreenEnd() const;
  // At a blank that has to be sent: erases the run of blanks it starts
  // (to the end of the screen when all the rest is such blanks), when that
  // is cheaper than writing it; returns the last cell of the row done, or
  // 0 when it did nothing.
  int EraseRun(const ScreenImage& next, int row, int col, std::string& out);
  // Just after writing the one-byte character at col: repeats it over the
  // cells after it that want the same, when that is cheaper; returns the
  // last cell done (col when none).
  int RepeatRun(const ScreenImage& next, int row, int col, std::string& out);
  bool IsCursorCell(int row, int col) const;
  // Whether a blank in attr can be made by erasing.
  bool Erasable(int attr) const { return encoder_.Erasable(attr, traits_.backgroundErase); }
  // Whether a cell the terminal shows already looks as wanted.
  bool Shows(const ScreenImage& next, int row, int col) const;
  // The attribute to write a wanted cell in: the current one when that
  // shows it just as well.
  int AttrFor(const Cell& wanted, int row, int col) const;
  // The cells as this terminal is to show them.
  const ScreenImage& AsShown(const ScreenImage& next);

  static std::size_t Index(int row, int col) { return static_cast<std::size_t>((row - 1) * kScreenCols + (col - 1)); }

  TerminalTraits traits_;
  ColourEncoder encoder_;
  bool attentionShown_;
  int terminalRows_ = kScreenRows, terminalCols_ = kScreenCols;
  ScreenImage shown_{};  // what the terminal shows, cell by cell, in the attributes actually sent
  // Cells the terminal erased: their foreground, seen only under the
  // cursor, is whatever the terminal chose.
  std::bitset<kScreenCells> erased_;
  bool valid_ = false;
  // The frame being drawn follows a clear in the terminal's own colours:
  // no cell shows as wanted yet.
  bool sendAll_ = false;
  int row_ = 0, col_ = 0;     // the terminal's cursor; 0 when not known
  int attr_ = -1;             // the terminal's current attribute; -1 when not known
  bool cursorKnown_ = false;  // whether the terminal's cursor visibility is known
  bool cursorShown_ = false;
  int cursorRow_ = 0, cursorCol_ = 0;  // where the frame being drawn shows the cursor; 0 when hidden
  // Per cell of the frame being drawn: the foreground of the next character
  // that has to be written from there on, -1 when none.
  std::array<std::int8_t, kScreenCells> nextFg_{};
  // The first cell of the frame being drawn from which every cell to the
  // end of the screen is a blank that one erase can make (kScreenCells
  // when none).
  int blankTailFrom_ = kScreenCells;
  std::array<bool, kScreenRows + 2> rowChanged_{};  // per row of the frame being drawn
  ScreenImage asShown_{};                           // the frame as AsShown gives it, where that changes cells
};

}  // namespace stirps
