/*
 * Renders a screen image as plain text by walking its cells, with rows and columns counted from 1.
 * ScreenText joins what the row and cursor helpers return, and no state is kept between calls.
 */
#include "screen_text.h"

#include <string>

#include "text/cp437.h"

namespace stirps {

std::string ScreenRowText(const ScreenImage& image, int row) {
  std::string codes;
  for (int c = 1; c <= kScreenCols; ++c) codes += static_cast<char>(image.At(row, c).ch);
  // Converted as a whole row; a non-ASCII character takes several bytes, so the result can exceed
  // 80 bytes.
  return Cp437ToUtf8(codes);
}

std::string ScreenRowAttrs(const ScreenImage& image, int row) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (int c = 1; c <= kScreenCols; ++c) {
    const int a = image.At(row, c).attr;
    // High digit first: 0x1F gives "1F". Values above 255 would index past kHex.
    out += kHex[a >> 4];
    out += kHex[a & 15];
  }
  return out;
}

std::string ScreenCursorText(const ScreenImage& image) {
  auto place = [](int row, int col) { return "at row " + std::to_string(row) + ", column " + std::to_string(col); };
  if (image.cursorVisible && ScreenImage::OnScreen(image.cursorRow, image.cursorCol)) {
    return "cursor shown " + place(image.cursorRow, image.cursorCol);
  }
  // Also reached when a visible cursor lies off the screen.
  if (ScreenImage::OnScreen(image.attentionRow, image.attentionCol)) {
    return "cursor " + place(image.attentionRow, image.attentionCol);
  }
  return "cursor nowhere";
}

std::string ScreenText(const ScreenImage& image, bool attrs, bool cursor) {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) out += ScreenRowText(image, r) + '\n';
  if (attrs) {
    for (int r = 1; r <= kScreenRows; ++r) out += ScreenRowAttrs(image, r) + '\n';
  }
  if (cursor) out += ScreenCursorText(image) + '\n';
  return out;
}

}  // namespace stirps
