// The red input panel in which routines ask for their values.
#pragma once

namespace stirps {

struct Program;

// Draws the panel with line output from panelTop, panelLines rows inside,
// with its shadow; leaves the current colours white on red.
void DrawInputPanel(Program& p);

}  // namespace stirps
