#include "platform/terminal_renderer.h"

#include <array>
#include <cstdio>

#include "platform/cp437.h"

namespace stirps {

namespace {

// Classic colour order (black, blue, green, cyan, red, magenta, brown, grey)
// to ANSI's (black, red, green, yellow, blue, magenta, cyan, white).
constexpr std::array<int, 8> kAnsiOf = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr std::array<unsigned, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

void AppendNumber(std::string& out, int n) {
  char buffer[16];
  const int len = std::snprintf(buffer, sizeof buffer, "%d", n);
  out.append(buffer, static_cast<std::size_t>(len));
}

void AppendRgb(std::string& out, int lead, int colour) {
  const unsigned rgb = kPalette[static_cast<std::size_t>(colour)];
  AppendNumber(out, lead);
  out += ";2;";
  AppendNumber(out, static_cast<int>(rgb >> 16));
  out += ';';
  AppendNumber(out, static_cast<int>((rgb >> 8) & 0xFF));
  out += ';';
  AppendNumber(out, static_cast<int>(rgb & 0xFF));
}

// What an attribute means on a monochrome terminal.
struct MonoLook {
  bool reverse, bold, blink;
  friend bool operator==(const MonoLook&, const MonoLook&) = default;
};

MonoLook MonoOf(int attr) {
  const int bg = (attr >> 4) & 7;
  return {bg != 0 && bg != 1, (attr & 8) != 0, (attr & 0x80) != 0};
}

}  // namespace

std::string TerminalRenderer::AttrSequence(int attr) const {
  std::string out = "\x1b[0";
  const int fg = attr & 15, bg = (attr >> 4) & 7;
  const bool blink = (attr & 0x80) != 0;
  if (mode_ == ColourMode::Mono) {
    const MonoLook look = MonoOf(attr);
    if (look.bold) out += ";1";
    if (look.reverse) out += ";7";
  } else if (mode_ == ColourMode::TrueColour) {
    out += ';';
    AppendRgb(out, 38, fg);
    out += ';';
    AppendRgb(out, 48, bg);
  } else {
    out += ';';
    AppendNumber(out, (fg < 8 ? 30 : 90) + kAnsiOf[static_cast<std::size_t>(fg & 7)]);
    out += ';';
    AppendNumber(out, 40 + kAnsiOf[static_cast<std::size_t>(bg)]);
  }
  if (blink) out += ";5";
  out += 'm';
  return out;
}

void TerminalRenderer::SetAttr(int attr, std::string& out) {
  if (attr == attr_) return;
  if (attr_ < 0) {
    out += AttrSequence(attr);
    attr_ = attr;
    return;
  }
  // Only what changed: a new foreground, a new background, blink on or off.
  std::string params;
  auto add = [&](const std::string& p) {
    if (!params.empty()) params += ';';
    params += p;
  };
  const bool blinkWas = (attr_ & 0x80) != 0, blinkNow = (attr & 0x80) != 0;
  if (mode_ == ColourMode::Mono) {
    const MonoLook was = MonoOf(attr_), now = MonoOf(attr);
    if (was.bold != now.bold) add(now.bold ? "1" : "22");
    if (was.reverse != now.reverse) add(now.reverse ? "7" : "27");
  } else {
    const int fgWas = attr_ & 15, fgNow = attr & 15, bgWas = (attr_ >> 4) & 7, bgNow = (attr >> 4) & 7;
    if (fgWas != fgNow) {
      std::string p;
      if (mode_ == ColourMode::TrueColour) {
        AppendRgb(p, 38, fgNow);
      } else {
        AppendNumber(p, (fgNow < 8 ? 30 : 90) + kAnsiOf[static_cast<std::size_t>(fgNow & 7)]);
      }
      add(p);
    }
    if (bgWas != bgNow) {
      std::string p;
      if (mode_ == ColourMode::TrueColour) {
        AppendRgb(p, 48, bgNow);
      } else {
        AppendNumber(p, 40 + kAnsiOf[static_cast<std::size_t>(bgNow)]);
      }
      add(p);
    }
  }
  if (blinkWas != blinkNow) add(blinkNow ? "5" : "25");
  if (!params.empty()) out += "\x1b[" + params + 'm';
  attr_ = attr;
}

void TerminalRenderer::MoveTo(int row, int col, const ScreenImage& next, std::string& out) {
  if (row == row_ && col == col_) return;
  std::string best = "\x1b[";
  AppendNumber(best, row);
  if (col != 1) {
    best += ';';
    AppendNumber(best, col);
  }
  best += 'H';
  if (row == row_ && col > col_ && col_ > 0) {
    // Forward on the same row: skip with CUF, or write the cells between
    // again when they already look right and that is shorter.
    std::string forward = "\x1b[";
    if (col - col_ > 1) AppendNumber(forward, col - col_);
    forward += 'C';
    if (forward.size() < best.size()) best = forward;
    std::string rewrite;
    bool sameLook = true;
    for (int c = col_; c < col && sameLook; ++c) {
      const Cell& cell = next.At(row, c);
      sameLook = cell.attr == attr_ && rewrite.size() < best.size();
      if (sameLook) AppendUtf8(rewrite, kCp437Glyphs[cell.ch]);
    }
    if (sameLook && rewrite.size() < best.size()) best = rewrite;
  } else if (row == row_ + 1 && row_ > 0 && col == 1) {
    best = "\r\n";  // never used on the last row, so it cannot scroll
  }
  out += best;
  row_ = row;
  col_ = col;
}

void TerminalRenderer::Render(const ScreenImage& next, std::string& out) {
  if (!valid_) {
    out += "\x1b[0m\x1b[H\x1b[2J";
    attr_ = -1;
    row_ = 1;
    col_ = 1;
  }
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      const Cell& cell = next.At(row, col);
      if (valid_ && cell == shown_.At(row, col)) continue;
      MoveTo(row, col, next, out);
      SetAttr(cell.attr, out);
      AppendUtf8(out, kCp437Glyphs[cell.ch]);
      // With line wrap off the cursor stays on the last column; treat it
      // as unknown there rather than guess.
      col_ = col == kScreenCols ? 0 : col + 1;
      if (col_ == 0) row_ = 0;
    }
  }
  shown_ = next;
  valid_ = true;

  const bool wantCursor =
      next.cursorVisible && ScreenImage::OnScreen(next.cursorRow, next.cursorCol);
  if (wantCursor) {
    MoveTo(next.cursorRow, next.cursorCol, next, out);
    if (!cursorShown_) out += "\x1b[?25h";
  } else if (cursorShown_) {
    out += "\x1b[?25l";
  }
  cursorShown_ = wantCursor;
}

}  // namespace stirps
