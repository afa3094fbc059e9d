#include "screen_svg.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/palette.h"
#include "text/box_chars.h"
#include "text/cp437.h"

namespace stirps {

namespace {

// "#RRGGBB" of each classic colour, the values the terminal uses in
// true-colour mode.
const std::array<std::string, 16> kPalette = [] {
  std::array<std::string, 16> names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06X", kClassicPalette[i]);
    names[i] = buffer;
  }
  return names;
}();

// At this size the common monospace fonts (DejaVu Sans Mono, Menlo) advance
// ten units a character, so even a viewer that ignores per-character
// positions keeps the grid, and their line-drawing characters reach a
// little past the 19-unit cell so that they join from row to row.
constexpr const char* kFontSize = "16.6";
constexpr int kBaseline = 15;

constexpr std::uint8_t kLowerHalf = 220;
constexpr std::uint8_t kLeftHalf = 221;
constexpr std::uint8_t kRightHalf = 222;
constexpr std::uint8_t kUpperHalf = 223;

int Foreground(const Cell& cell) { return cell.attr & 15; }
int Background(const Cell& cell) { return (cell.attr >> 4) & 7; }  // bit 7, blink, is left out

bool IsBlank(const Cell& cell) { return kCp437Glyphs[cell.ch] == U' ' || kCp437Glyphs[cell.ch] == U'\u00A0'; }

// The colour that fills the whole cell: a full block is all foreground, so
// it is painted as such and cannot show seams whatever the font.
int Paint(const Cell& cell) { return cell.ch == kFullBlock ? Foreground(cell) : Background(cell); }

void AppendNumber(std::string& out, int n) {
  char buffer[16];
  const int len = std::snprintf(buffer, sizeof buffer, "%d", n);
  out.append(buffer, static_cast<std::size_t>(len));
}

void AppendRect(std::string& out, int x, int y, int width, int height, int colour) {
  out += "<rect x=\"";
  AppendNumber(out, x);
  out += "\" y=\"";
  AppendNumber(out, y);
  out += "\" width=\"";
  AppendNumber(out, width);
  out += "\" height=\"";
  AppendNumber(out, height);
  out += "\" fill=\"";
  out += kPalette[static_cast<std::size_t>(colour)];
  out += "\"/>\n";
}

void AppendEscaped(std::string& out, char32_t u) {
  switch (u) {
    case U'&': out += "&amp;"; break;
    case U'<': out += "&lt;"; break;
    case U'>': out += "&gt;"; break;
    default: AppendUtf8(out, u);
  }
}

int MostCommonPaint(const ScreenImage& image) {
  std::array<int, 16> count{};
  for (const Cell& cell : image.cells) ++count[static_cast<std::size_t>(Paint(cell))];
  int best = 0;
  for (int c = 1; c < 16; ++c) {
    if (count[static_cast<std::size_t>(c)] > count[static_cast<std::size_t>(best)]) best = c;
  }
  return best;
}

// One rectangle per run of cells on a row that share a colour other than
// the one already under the whole picture.
void AppendBackgrounds(std::string& out, const ScreenImage& image, int underAll) {
  for (int row = 1; row <= kScreenRows; ++row) {
    const int y = (row - 1) * kSvgCellHeight;
    int col = 1;
    while (col <= kScreenCols) {
      const int colour = Paint(image.At(row, col));
      int end = col;
      while (end < kScreenCols && Paint(image.At(row, end + 1)) == colour) ++end;
      if (colour != underAll) {
        AppendRect(out, (col - 1) * kSvgCellWidth, y, (end - col + 1) * kSvgCellWidth, kSvgCellHeight, colour);
      }
      col = end + 1;
    }
  }
}

// Half blocks are geometry too, for the same reason as full blocks.
void AppendHalfBlocks(std::string& out, const ScreenImage& image) {
  constexpr int w = kSvgCellWidth, h = kSvgCellHeight;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      const Cell& cell = image.At(row, col);
      const int x = (col - 1) * w, y = (row - 1) * h;
      switch (cell.ch) {
        case kUpperHalf: AppendRect(out, x, y, w, h / 2, Foreground(cell)); break;
        case kLowerHalf: AppendRect(out, x, y + h / 2, w, h - h / 2, Foreground(cell)); break;
        case kLeftHalf: AppendRect(out, x, y, w / 2, h, Foreground(cell)); break;
        case kRightHalf: AppendRect(out, x + w / 2, y, w - w / 2, h, Foreground(cell)); break;
        default: break;
      }
    }
  }
}

// Every character gets its own x, so that it stands in its cell whatever
// the advance width of the font the viewer has.
void AppendRun(std::string& out, const ScreenImage& image, int row, int first, int last) {
  const int colour = Foreground(image.At(row, first));
  out += "<text x=\"";
  for (int col = first; col <= last; ++col) {
    if (col > first) out += ' ';
    AppendNumber(out, (col - 1) * kSvgCellWidth);
  }
  out += "\" y=\"";
  AppendNumber(out, (row - 1) * kSvgCellHeight + kBaseline);
  out += "\" fill=\"";
  out += kPalette[static_cast<std::size_t>(colour)];
  out += "\">";
  for (int col = first; col <= last; ++col) AppendEscaped(out, kCp437Glyphs[image.At(row, col).ch]);
  out += "</text>\n";
}

// Runs of visible characters of one colour. Blanks end a run: whatever a
// viewer does with white space, every character stays in its own cell.
void AppendTexts(std::string& out, const ScreenImage& image) {
  for (int row = 1; row <= kScreenRows; ++row) {
    int col = 1;
    while (col <= kScreenCols) {
      const Cell& cell = image.At(row, col);
      if (IsBlank(cell)) {
        ++col;
        continue;
      }
      int end = col;
      while (end < kScreenCols && !IsBlank(image.At(row, end + 1)) &&
             Foreground(image.At(row, end + 1)) == Foreground(cell)) {
        ++end;
      }
      AppendRun(out, image, row, col, end);
      col = end + 1;
    }
  }
}

}  // namespace

std::string ScreenSvg(const ScreenImage& image) {
  constexpr int width = kScreenCols * kSvgCellWidth, height = kScreenRows * kSvgCellHeight;
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
  AppendNumber(out, width);
  out += "\" height=\"";
  AppendNumber(out, height);
  out += "\" viewBox=\"0 0 ";
  AppendNumber(out, width);
  out += ' ';
  AppendNumber(out, height);
  out += "\">\n";

  const int underAll = MostCommonPaint(image);
  out += "<g shape-rendering=\"crispEdges\">\n";
  AppendRect(out, 0, 0, width, height, underAll);
  AppendBackgrounds(out, image, underAll);
  AppendHalfBlocks(out, image);
  out += "</g>\n<g font-family=\"'DejaVu Sans Mono', Menlo, Consolas, 'Liberation Mono', monospace\" font-size=\"";
  out += kFontSize;
  out += "\">\n";
  AppendTexts(out, image);
  out += "</g>\n";

  if (image.cursorVisible && ScreenImage::OnScreen(image.cursorRow, image.cursorCol)) {
    const Cell& cell = image.At(image.cursorRow, image.cursorCol);
    out += "<rect class=\"cursor\" x=\"";
    AppendNumber(out, (image.cursorCol - 1) * kSvgCellWidth);
    out += "\" y=\"";
    AppendNumber(out, image.cursorRow * kSvgCellHeight - 3);
    out += "\" width=\"";
    AppendNumber(out, kSvgCellWidth);
    out += "\" height=\"2\" fill=\"";
    out += kPalette[static_cast<std::size_t>(Foreground(cell))];
    out += "\"/>\n";
  }
  out += "</svg>\n";
  return out;
}

}  // namespace stirps
