#include "ui/input_panel.h"

#include <string>

#include "platform/cp437.h"
#include "ui/toolkit.h"

namespace stirps {

void DrawInputPanel(Toolkit& p) {
  Screen& s = p.screen;
  const int t = p.work.panelTop;
  const int k = p.work.panelLines;
  const std::string blanks(44, ' ');
  const std::string rule(42, static_cast<char>(205));

  s.SetColours(15, 4);
  for (int row = t; row <= t + k + 1; ++row) {
    s.Locate(row, 18);
    s.Print(blanks);
    s.NewLine();
  }
  s.Locate(t, 18);
  s.Print("╔"_cp);
  s.Print(rule);
  s.Print("╗"_cp);
  for (int row = t + 1; row <= t + k + 1; ++row) {
    s.Locate(row, 18);
    s.Print("║"_cp);
  }
  s.Locate(t + k + 1, 18);
  s.Print("╚"_cp);
  s.Print(rule);
  s.Print("╝"_cp);
  for (int row = t + 1; row <= t + k; ++row) {
    s.Locate(row, 61);
    s.Print("║"_cp);
  }
  // The shadow is full blocks in black on blue: one row down, two columns right.
  s.SetColours(0, 1);
  for (int row = t + 1; row <= t + k + 2; ++row) {
    s.Locate(row, 62);
    s.Print("██"_cp);
  }
  s.Locate(t + k + 2, 19);
  s.Print(std::string(44, static_cast<char>(219)));
  s.SetColours(15, 4);
}

}  // namespace stirps
