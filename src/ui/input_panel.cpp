#include "ui/input_panel.h"

#include <string>

#include "platform/cp437.h"
#include "ui/attr.h"
#include "ui/toolkit.h"

namespace stirps {

void DrawInputPanel(Toolkit& p) {
  Screen& s = p.screen;
  const int t = p.work.panelTop;
  const int k = p.work.panelLines;
  const std::string blanks(kPanelWidth, ' ');
  const std::string rule(kPanelWidth - 2, static_cast<char>(205));

  s.SetColours(kWhite, kRed);
  for (int row = t; row <= t + k + 1; ++row) {
    s.Locate(row, kPanelLeft);
    s.Print(blanks);
    s.NewLine();
  }
  s.Locate(t, kPanelLeft);
  s.Print("╔"_cp);
  s.Print(rule);
  s.Print("╗"_cp);
  for (int row = t + 1; row <= t + k + 1; ++row) {
    s.Locate(row, kPanelLeft);
    s.Print("║"_cp);
  }
  s.Locate(t + k + 1, kPanelLeft);
  s.Print("╚"_cp);
  s.Print(rule);
  s.Print("╝"_cp);
  for (int row = t + 1; row <= t + k; ++row) {
    s.Locate(row, kPanelRight);
    s.Print("║"_cp);
  }
  // The shadow is full blocks in black on blue: one row down, two columns right.
  s.SetColours(kBlack, kBlue);
  for (int row = t + 1; row <= t + k + 2; ++row) {
    s.Locate(row, kPanelShadowCol);
    s.Print("██"_cp);
  }
  s.Locate(t + k + 2, kPanelLeft + 1);
  s.Print(std::string(kPanelWidth, static_cast<char>(219)));
  s.SetColours(kWhite, kRed);
}

void DrawInputPanel(Toolkit& p, int top, int lines) {
  p.work.panelTop = top;
  p.work.panelLines = lines;
  DrawInputPanel(p);
}

void BlankPromptRow(Toolkit& p, int row, int blanks) {
  p.screen.Locate(row, kPromptCol);
  p.screen.Print(std::string(static_cast<std::size_t>(blanks), ' '));
}

}  // namespace stirps
