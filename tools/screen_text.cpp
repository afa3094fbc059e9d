#include "screen_text.h"

#include "text/cp437.h"

namespace stirps {

std::string ScreenRowText(const ScreenImage& image, int row) {
  std::string codes;
  for (int c = 1; c <= kScreenCols; ++c) codes += static_cast<char>(image.At(row, c).ch);
  return Cp437ToUtf8(codes);
}

std::string ScreenRowAttrs(const ScreenImage& image, int row) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (int c = 1; c <= kScreenCols; ++c) {
    const int a = image.At(row, c).attr;
    out += kHex[a >> 4];
    out += kHex[a & 15];
  }
  return out;
}

std::string ScreenText(const ScreenImage& image, bool attrs) {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) out += ScreenRowText(image, r) + '\n';
  if (attrs) {
    for (int r = 1; r <= kScreenRows; ++r) out += ScreenRowAttrs(image, r) + '\n';
  }
  return out;
}

}  // namespace stirps
