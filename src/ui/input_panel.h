// The red input panel in which routines ask for their values.
#pragma once

namespace stirps {

struct Toolkit;

// The panel's columns: its frame, the prompts inside it and its shadow.
inline constexpr int kPanelLeft = 18;                             // the left frame
inline constexpr int kPanelRight = 61;                            // the right frame
inline constexpr int kPanelWidth = kPanelRight - kPanelLeft + 1;  // 44
inline constexpr int kPanelInsideRight = kPanelRight - 1;         // the last column inside
inline constexpr int kPromptCol = kPanelLeft + 2;                 // where every prompt starts
inline constexpr int kPanelShadowCol = kPanelRight + 1;           // two columns of shadow from here
// A prompt row's cells from the prompt column to the panel's inside edge.
inline constexpr int kPromptRowWidth = kPanelInsideRight - kPromptCol + 1;  // 41
// What PrepareWorkArea blanks: the panel with its shadow.
inline constexpr int kPanelAreaWidth = kPanelWidth + 2;

// Draws the panel with line output from panelTop, panelLines rows inside,
// with its shadow; leaves the current colours white on red.
void DrawInputPanel(Toolkit& ui);

// Sets panelTop and panelLines, then draws the panel.
void DrawInputPanel(Toolkit& ui, int top, int lines);

// Blanks a prompt row from the prompt column to the panel's inside edge,
// in the current colours.
void BlankPromptRow(Toolkit& ui, int row);

}  // namespace stirps
