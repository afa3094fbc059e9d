// The red input panel in which routines ask for their values.
#pragma once

namespace stirps {

struct Toolkit;

// Draws the panel with line output from panelTop, panelLines rows inside,
// with its shadow; leaves the current colours white on red.
void DrawInputPanel(Toolkit& p);

}  // namespace stirps
