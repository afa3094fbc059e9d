// Where a window stands on the screen and the side its shadow falls on.
// Below the toolkit, so that a page's data can say where its window goes.
#pragma once

namespace stirps {

// A window's place on the screen, frame included.
struct WindowPlace {
  int row, col, height, width;
};

// The side a window's shadow falls on, one row down and two columns across.
enum class Shadow { None = 0, Left = 1, Right = 2 };
inline constexpr int kShadowRows = 1;
inline constexpr int kShadowColumns = 2;

}  // namespace stirps
