#include "platform/terminal_renderer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "platform/cp437.h"
#include "platform/palette.h"

namespace stirps {

namespace {

static_assert(sizeof(Cell) == 2, "rows of cells are compared as bytes");

// Classic colour order (black, blue, green, cyan, red, magenta, brown, grey)
// to ANSI's (black, red, green, yellow, blue, magenta, cyan, white).
constexpr std::array<int, 8> kAnsiOf = {0, 4, 2, 6, 1, 5, 3, 7};

void AppendNumber(std::string& out, int n) {
  char buffer[16];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
  out.append(buffer, end);
}

// A control sequence with one number, left out when it is 1 (the default).
void AppendCsi(std::string& out, int n, char final) {
  out += "\x1b[";
  if (n != 1) AppendNumber(out, n);
  out += final;
}

// Cells that show as an empty cell of their background colour.
bool IsBlank(std::uint8_t code) { return kCp437Glyphs[code] == U' '; }

void AppendRgb(std::string& out, int lead, int colour) {
  const unsigned rgb = kClassicPalette[static_cast<std::size_t>(colour)];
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

bool TerminalRenderer::IsCursorCell(int row, int col) const {
  return row == cursorRow_ && col == cursorCol_;
}

bool TerminalRenderer::LooksSame(int attrA, int attrB) const {
  if (mode_ == ColourMode::Mono) return MonoOf(attrA).reverse == MonoOf(attrB).reverse && ((attrA ^ attrB) & 0x80) == 0;
  return ((attrA ^ attrB) & 0xF0) == 0;  // background and blink
}

bool TerminalRenderer::Shows(const Cell& shown, const Cell& wanted, int row, int col) const {
  if (shown == wanted) return true;
  // A blank shows only its background: its foreground cannot be seen,
  // except under the cursor, which some terminals draw in that colour.
  return IsBlank(shown.ch) && IsBlank(wanted.ch) && LooksSame(shown.attr, wanted.attr) && !IsCursorCell(row, col);
}

int TerminalRenderer::AttrFor(const Cell& wanted, int row, int col) const {
  if (attr_ < 0 || !IsBlank(wanted.ch) || IsCursorCell(row, col)) return wanted.attr;
  if (LooksSame(attr_, wanted.attr)) return attr_;
  // New colours are needed anyway: take the foreground that the next
  // character to be written wants, so that only its background changes then.
  const int fg = nextFg_[static_cast<std::size_t>((row - 1) * kScreenCols + (col - 1))];
  return fg < 0 ? wanted.attr : (wanted.attr & 0xF0) | fg;
}

void TerminalRenderer::MoveTo(int row, int col, std::string& out) {
  if (row == row_ && col == col_) return;
  // An absolute move always works; from a known row, a relative move of
  // the row followed by one of the column is often shorter, and so is
  // writing again cells that already show what is wanted. Only VT100
  // moves are used, which every terminal in use follows.
  std::string best = "\x1b[";
  AppendNumber(best, row);
  if (col != 1) {
    best += ';';
    AppendNumber(best, col);
  }
  best += 'H';
  int rewriteFrom = 0;  // the first cell written again when that is the cheapest way
  if (row_ > 0) {
    std::string vertical;
    if (row > row_ && row - row_ <= 3) {
      vertical.assign(static_cast<std::size_t>(row - row_), '\n');  // never from the last row: cannot scroll
    } else if (row != row_) {
      AppendCsi(vertical, std::abs(row - row_), row > row_ ? 'B' : 'A');
    }
    std::string candidate;
    auto consider = [&](auto&& horizontal) {
      candidate = vertical;
      horizontal(candidate);
      if (candidate.size() < best.size()) {
        best = candidate;
        rewriteFrom = 0;
      }
    };
    // Cells from..col-1 of the row, written again in the current colours,
    // when they show as wanted that way (every cell before the target is
    // up to date already).
    auto considerRewrite = [&](const char* lead, int from) {
      candidate = vertical + lead;
      for (int c = from; c < col; ++c) {
        const Cell& cell = shown_.At(row, c);  // as wanted, give or take a blank's foreground
        if (AttrFor(cell, row, c) != attr_ || candidate.size() >= best.size()) return;
        AppendUtf8(candidate, kCp437Glyphs[cell.ch]);
      }
      if (candidate.size() < best.size()) {
        best = candidate;
        rewriteFrom = from;
      }
    };
    if (col == 1) consider([](std::string& m) { m += '\r'; });
    if (col > 1) {
      consider([&](std::string& m) {
        m += '\r';
        AppendCsi(m, col - 1, 'C');
      });
      considerRewrite("\r", 1);
    }
    if (col_ > 0 && col == col_) consider([](std::string&) {});
    if (col_ > 0 && col < col_) {
      consider([&](std::string& m) {
        if (col_ - col <= 3) {
          m.append(static_cast<std::size_t>(col_ - col), '\b');
        } else {
          AppendCsi(m, col_ - col, 'D');
        }
      });
    }
    if (col_ > 0 && col > col_) {
      consider([&](std::string& m) { AppendCsi(m, col - col_, 'C'); });
      considerRewrite("", col_);
    }
  }
  out += best;
  for (int c = rewriteFrom; rewriteFrom > 0 && c < col; ++c) shown_.At(row, c).attr = static_cast<std::uint8_t>(attr_);
  row_ = row;
  col_ = col;
}

void TerminalRenderer::Render(const ScreenImage& next, std::string& out) {
  const bool wantCursor = next.cursorVisible && ScreenImage::OnScreen(next.cursorRow, next.cursorCol);
  cursorRow_ = wantCursor ? next.cursorRow : 0;
  cursorCol_ = wantCursor ? next.cursorCol : 0;
  // Rows that are the same as shown, cell for cell, need no look at their
  // cells; most rows of most frames are.
  std::array<bool, kScreenRows + 1> rowChanged{};
  for (int row = 1; row <= kScreenRows; ++row) {
    rowChanged[static_cast<std::size_t>(row)] =
        !valid_ || std::memcmp(&next.At(row, 1), &shown_.At(row, 1), kScreenCols * sizeof(Cell)) != 0;
  }
  int fg = -1;
  for (int row = kScreenRows; row >= 1; --row) {
    std::int8_t* const nextFg = &nextFg_[static_cast<std::size_t>((row - 1) * kScreenCols)];
    if (!rowChanged[static_cast<std::size_t>(row)]) {
      std::fill(nextFg, nextFg + kScreenCols, static_cast<std::int8_t>(fg));
      continue;
    }
    for (int col = kScreenCols; col >= 1; --col) {
      const Cell& cell = next.At(row, col);
      if (!IsBlank(cell.ch) && !(valid_ && Shows(shown_.At(row, col), cell, row, col))) fg = cell.attr & 0x0F;
      nextFg[col - 1] = static_cast<std::int8_t>(fg);
    }
  }
  if (!valid_) {
    out += "\x1b[0m\x1b[H\x1b[2J";
    attr_ = -1;
    row_ = 1;
    col_ = 1;
  }
  for (int row = 1; row <= kScreenRows; ++row) {
    if (!rowChanged[static_cast<std::size_t>(row)]) continue;
    for (int col = 1; col <= kScreenCols; ++col) {
      const Cell& cell = next.At(row, col);
      Cell& shown = shown_.At(row, col);
      if (valid_ && Shows(shown, cell, row, col)) continue;
      MoveTo(row, col, out);
      SetAttr(AttrFor(cell, row, col), out);
      AppendUtf8(out, kCp437Glyphs[cell.ch]);
      shown = {cell.ch, static_cast<std::uint8_t>(attr_)};
      // With line wrap off the cursor stays on its row; after the last
      // column it stands on column 80 or 81 (on a wider terminal), so its
      // column is not known.
      col_ = col == kScreenCols ? 0 : col + 1;
    }
  }
  valid_ = true;

  if (wantCursor) {
    MoveTo(next.cursorRow, next.cursorCol, out);
    if (!cursorShown_) out += "\x1b[?25h";
  } else if (cursorShown_) {
    out += "\x1b[?25l";
  }
  cursorShown_ = wantCursor;
}

}  // namespace stirps
