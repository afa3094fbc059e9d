// The window stack: framed windows that save the cells they cover and give
// them back when closed, strictly last in, first out.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/screen_image.h"

namespace stirps {

struct Toolkit;

inline constexpr int kMaxWindows = 30;
inline constexpr int kSavePoolCells = 8000;

struct WindowRecord {
  int row = 0, col = 0, height = 0, width = 0;  // as passed in, not enlarged by the shadow
  int attr = 0, frame = 0, shadow = 0;
  int saveStart = 0;  // first pool cell of the saved screen cells
};

struct WindowStack {
  std::array<WindowRecord, kMaxWindows + 1> records{};  // 1-based; records[0] unused
  int windowCount = 0;
  std::array<Cell, kSavePoolCells> savePool{};
  int poolUsed = 0;  // where the next window's stretch starts
  // Opens refused for want of room. They still pair with a CloseWindow,
  // which then closes nothing, so the stack stays balanced.
  int refusedCount = 0;

  const WindowRecord* Top() const { return windowCount > 0 && refusedCount == 0 ? &records[windowCount] : nullptr; }
};

// Frame styles 1 to 5; any other value fills the box with blanks, no frame.
void DrawBox(Toolkit& p, int row, int col, int height, int width, int attr, int frame);
// Shadow 0 none, 1 left, 2 right. Explode 1 grows the box from its centre,
// showing each frame. Returns false, drawing nothing, when the table or the
// save pool has no room.
bool OpenWindow(Toolkit& p, int row, int col, int height, int width, int attr, int frame, int shadow, int explode);
void CloseWindow(Toolkit& p);
// Positions 1-3: top frame left, centred, right; 4-6 the same on the bottom.
void LabelWindow(Toolkit& p, int position, std::string_view text);
// Row and column relative to the top window's top-left frame corner.
void PrintInWindow(Toolkit& p, int row, int col, std::string_view text);
void CentreInWindow(Toolkit& p, int row, std::string_view text);
// Writes rows one under the other from window row firstRow, at window column col.
void PrintRowsInWindow(Toolkit& p, std::span<const std::string_view> rows, int col, int firstRow = 1);

}  // namespace stirps
