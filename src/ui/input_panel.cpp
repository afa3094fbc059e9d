/*
 * Draws the input panel from the top row and line count held in ui.work, and blanks its prompt
 * rows. The frame goes over a blanked block, and the shadow comes last.
 */
#include "ui/input_panel.h"

#include <string>

#include "text/box_chars.h"
#include "ui/attr.h"
#include "ui/toolkit.h"

namespace stirps {

namespace {

// A run of one character, for line output.
std::string Run(int count, std::uint8_t code) {
  return std::string(static_cast<std::size_t>(count), static_cast<char>(code));
}

}  // namespace

void DrawInputPanel(Toolkit& ui) {
  Screen& s = ui.screen;
  const int t = ui.work.panelTop;
  const int k = ui.work.panelLines;
  const FrameChars& frame = kFrameChars[static_cast<std::size_t>(Frame::Double)];
  const std::string blanks(kPanelWidth, ' ');
  const std::string rule = Run(kPanelWidth - 2, frame.top);

  s.SetColours(kWhite, kRed);
  // With t = 5 and k = 3 the frame is on rows 5 and 9, and prompts have rows 6 to 8.
  for (int row = t; row <= t + k + 1; ++row) {
    s.Locate(row, kPanelLeft);
    s.Print(blanks);
    s.NewLine();
  }
  s.Locate(t, kPanelLeft);
  s.Print(Run(1, frame.topLeft) + rule + Run(1, frame.topRight));
  // This runs one row further than the right side does; the bottom-left corner then overwrites the
  // extra cell.
  for (int row = t + 1; row <= t + k + 1; ++row) {
    s.Locate(row, kPanelLeft);
    s.Print(Run(1, frame.left));
  }
  s.Locate(t + k + 1, kPanelLeft);
  s.Print(Run(1, frame.bottomLeft) + rule + Run(1, frame.bottomRight));
  for (int row = t + 1; row <= t + k; ++row) {
    s.Locate(row, kPanelRight);
    s.Print(Run(1, frame.right));
  }
  // The shadow is full blocks in black on blue: one row down, two columns right.
  s.SetColours(kBlack, kBlue);
  for (int row = t + 1; row <= t + k + 2; ++row) {
    s.Locate(row, kPanelShadowCol);
    s.Print(Run(2, kFullBlock));
  }
  // Covers columns 19 to 62; the side shadow has already filled 62 and 63 on this row.
  s.Locate(t + k + 2, kPanelLeft + 1);
  s.Print(Run(kPanelWidth, kFullBlock));
  // Prompts print in the current colours, so the shadow's must not remain.
  s.SetColours(kWhite, kRed);
}

void DrawInputPanel(Toolkit& ui, int top, int lines) {
  ui.work.panelTop = top;
  ui.work.panelLines = lines;
  DrawInputPanel(ui);
}

void BlankPromptRow(Toolkit& ui, int row) {
  ui.screen.Locate(row, kPromptCol);
  ui.screen.Print(std::string(kPromptRowWidth, ' '));
}

}  // namespace stirps
