/*
 * Turns screen cells into UTF-8 text and finds menus and message boxes by what they look like.
 * Text goes through ShownText, which reads the code page 437 codes and converts them once, so
 * expected texts can be written as plain literals. MenuBarRow goes by attributes instead, and
 * MessagesShown searches the harness's wait screens for box corners.
 */
#include "support/screen_reading.h"

#include "text/cp437.h"
#include "ui/messages.h"

namespace stirps::testing {

std::string ShownText(const ScreenImage& image, int row, int col, int length) {
  std::string codes;
  for (int c = col; c < col + length && c <= kScreenCols; ++c) codes += static_cast<char>(image.At(row, c).ch);
  return Cp437ToUtf8(codes);
}

std::string ShownRow(const ScreenImage& image, int row) { return ShownText(image, row, 1, kScreenCols); }

std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') + 1 - first);
}

// Bytes of the form 10xxxxxx continue a character and are not counted, so "║", three bytes long,
// takes one cell. The text must not be wider than `cells`: a negative difference would become a
// huge unsigned length.
std::string Padded(const std::string& utf8, int cells) {
  int n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return utf8 + std::string(static_cast<std::size_t>(cells - n), ' ');
}

std::string Repeated(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Rows 3 to 10 hold at most eight items, and column 3 is the bar's first cell.
int MenuBarRow(const Harness& h) {
  for (int row = 3; row <= 10; ++row) {
    if (h.Attr(row, 3) == kBarAttr) return row;
  }
  return 0;
}

Harness& OnBlueScreen(Harness& h) {
  h.ui.screen.SetColours(15, 1);
  h.ui.screen.Clear();
  return h;
}

std::vector<std::string> MessagesShown(const Harness& h) {
  std::vector<std::string> texts;
  for (const ScreenImage& screen : h.WaitScreens()) {
    // A screen adds at most one text: the first row with a corner wins.
    for (int top : {kMessageBoxRow, kNotDescendedRow}) {
      if (ShownText(screen, top, kMessageBoxCol, 1) != "╔") continue;
      const int inside = kMessageBoxCol + 1;
      int right = inside;
      while (right < kScreenCols && ShownText(screen, top, right, 1) != "╗") ++right;
      texts.push_back(Trimmed(ShownText(screen, top + 1, inside, right - inside)));
      break;
    }
  }
  return texts;
}

}  // namespace stirps::testing
