// The window stack: framed windows that save the cells they cover and give
// them back when closed, strictly last in, first out.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "platform/screen_image.h"
#include "text/window_place.h"

namespace stirps {

class Screen;
struct Toolkit;

inline constexpr int kMaxWindows = 30;
inline constexpr int kSavePoolCells = 8000;

// Frame styles of DrawBox. Any value outside Single..Arrow fills the box
// with blanks and draws no frame.
enum class Frame {
  None = 0,
  Single = 1,
  Double = 2,
  DoubleSides = 3,      // double sides, single top and bottom
  DoubleTopBottom = 4,  // single sides, double top and bottom
  Arrow = 5,            // double, with a pointer at the top-left corner
};

// Whether a window grows open from its centre (explode) or appears at once.
enum class Opening { AtOnce = 0, Explode = 1 };

// Where LabelWindow writes on the top window's frame.
enum class Label { TopLeft = 1, TopCentre = 2, TopRight = 3, BottomLeft = 4, BottomCentre = 5, BottomRight = 6 };

// One cell of the screen.
struct CellPlace {
  int row, col;
};

// How a window looks: its attribute (frame, inside and text), frame, shadow
// and opening.
struct WindowLook {
  int attr;
  Frame frame = Frame::Double;
  Shadow shadow = Shadow::Right;
  Opening opening = Opening::Explode;
};

struct WindowRecord {
  int row = 0, col = 0, height = 0, width = 0;  // as passed in, not enlarged by the shadow
  int attr = 0;
  Frame frame = Frame::None;
  Shadow shadow = Shadow::None;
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

// Draws a framed box filled with blanks; nothing is saved.
void DrawBox(Screen& s, int row, int col, int height, int width, int attr, Frame frame);
// Explode grows the box from its centre, showing each frame. Returns false,
// drawing nothing, when the table or the save pool has no room.
bool OpenWindow(Toolkit& ui, const WindowPlace& place, const WindowLook& look);
void CloseWindow(Toolkit& ui);
void LabelWindow(Toolkit& ui, Label position, std::string_view text);
// Where LabelWindow starts the text on window w's frame; nullopt for a
// position that writes nothing.
std::optional<CellPlace> LabelPlace(const WindowRecord& w, Label position, std::string_view text);
// Row and column relative to the top window's top-left frame corner.
void PrintInWindow(Toolkit& ui, int row, int col, std::string_view text);
void CentreInWindow(Toolkit& ui, int row, std::string_view text);
// Draws a single rule across the top window at a window row, joined to its
// frame's sides.
void RuleInWindow(Toolkit& ui, int row);
// Writes rows one under the other from window row firstRow, at window column col.
void PrintRowsInWindow(Toolkit& ui, std::span<const std::string_view> rows, int col, int firstRow = 1);

}  // namespace stirps
