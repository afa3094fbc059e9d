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
constexpr int kBlinkBit = 0x80;
constexpr std::uint8_t kFullBlock = 219;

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

// A colour change: select graphic rendition with the given parameters.
std::string Sgr(const std::string& params) { return "\x1b[" + params + 'm'; }

std::string Csi(int n, char final) {
  std::string s;
  AppendCsi(s, n, final);
  return s;
}

// Cells that show as an empty cell of their background colour.
bool IsBlank(std::uint8_t code) { return kCp437Glyphs[code] == U' '; }

bool IsOneByte(std::uint8_t code) { return kCp437Glyphs[code] < 0x80; }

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
  return {bg != kBlack && bg != kBlue, (attr & 8) != 0, (attr & kBlinkBit) != 0};
}

int Foreground(int attr) { return attr & 0x0F; }
int Background(int attr) { return (attr >> 4) & 7; }

}  // namespace

void TerminalRenderer::AppendColour(std::string& out, bool background, int colour) const {
  if (traits_.colours == Colours::TrueColour) {
    AppendRgb(out, background ? 48 : 38, colour);
  } else if (traits_.colours == Colours::Ansi256 && colour == kBrown) {
    out += background ? "48;5;" : "38;5;";
    AppendNumber(out, k256ColourBrown);
  } else if (background) {
    AppendNumber(out, 40 + kAnsiOf[static_cast<std::size_t>(colour)]);
  } else {
    AppendNumber(out, (colour < 8 ? 30 : 90) + kAnsiOf[static_cast<std::size_t>(colour & 7)]);
  }
}

void TerminalRenderer::AppendAttrChange(std::string& params, int from, int to) const {
  auto next = [&]() -> std::string& {
    if (!params.empty()) params += ';';
    return params;
  };
  const bool fresh = from < 0;
  if (traits_.colours == Colours::Mono) {
    const MonoLook was = fresh ? MonoLook{false, false, false} : MonoOf(from), now = MonoOf(to);
    if (was.bold != now.bold) next() += now.bold ? "1" : "22";
    if (was.reverse != now.reverse) next() += now.reverse ? "7" : "27";
  } else {
    if (fresh || Foreground(from) != Foreground(to)) AppendColour(next(), false, Foreground(to));
    if (fresh || Background(from) != Background(to)) AppendColour(next(), true, Background(to));
  }
  const bool blinkWas = !fresh && (from & kBlinkBit) != 0, blinkNow = (to & kBlinkBit) != 0;
  if (blinkWas != blinkNow) next() += blinkNow ? "5" : "25";
}

std::string TerminalRenderer::AttrSequence(int attr) const {
  std::string params = "0";
  AppendAttrChange(params, -1, attr);
  return Sgr(params);
}

void TerminalRenderer::SetAttr(int attr, std::string& out) {
  if (attr == attr_) return;
  if (attr_ < 0) {
    out += AttrSequence(attr);
  } else {
    std::string params;  // only what changed
    AppendAttrChange(params, attr_, attr);
    if (!params.empty()) out += Sgr(params);
  }
  attr_ = attr;
}

bool TerminalRenderer::IsCursorCell(int row, int col) const {
  return row == cursorRow_ && col == cursorCol_;
}

bool TerminalRenderer::LooksSame(int attrA, int attrB) const {
  if (((attrA ^ attrB) & kBlinkBit) != 0) return false;
  if (traits_.colours == Colours::Mono) return MonoOf(attrA).reverse == MonoOf(attrB).reverse;
  return Background(attrA) == Background(attrB);
}

bool TerminalRenderer::Erasable(int attr) const {
  // Erased cells take the background colour, never reverse video or blink.
  return (attr & kBlinkBit) == 0 && !(traits_.colours == Colours::Mono && MonoOf(attr).reverse);
}

bool TerminalRenderer::Shows(const ScreenImage& next, int row, int col) const {
  const Cell& shown = shown_.At(row, col);
  const Cell& wanted = next.At(row, col);
  // A blank shows only its background: its foreground cannot be seen,
  // except under the cursor, which some terminals draw in that colour.
  if (IsCursorCell(row, col)) return shown == wanted && !erased_[Index(row, col)];
  if (shown == wanted) return true;
  return IsBlank(shown.ch) && IsBlank(wanted.ch) && LooksSame(shown.attr, wanted.attr);
}

int TerminalRenderer::AttrFor(const Cell& wanted, int row, int col) const {
  if (attr_ < 0 || !IsBlank(wanted.ch) || IsCursorCell(row, col)) return wanted.attr;
  if (LooksSame(attr_, wanted.attr)) return attr_;
  // New colours are needed anyway: take the foreground that the next
  // character to be written wants, so that only its background changes then.
  const int fg = nextFg_[Index(row, col)];
  return fg < 0 ? wanted.attr : (wanted.attr & 0xF0) | fg;
}

std::string TerminalRenderer::PlanMove(int fromRow, int fromCol, int row, int col, int& rewriteFrom) const {
  rewriteFrom = 0;
  // An absolute move always works; from a known row, a move of the row
  // followed by one of the column is often shorter, and so is writing
  // again cells that already show what is wanted. Column and row moves
  // are used only where the terminal is known to take them.
  const bool ecma = traits_.columnMoves;
  std::string best = "\x1b[";
  AppendNumber(best, row);
  if (col != 1) {
    best += ';';
    AppendNumber(best, col);
  }
  best += 'H';
  if (fromRow <= 0) return best;
  std::string verticals[2];
  int nVerticals = 0;
  if (row == fromRow) {
    verticals[nVerticals++] = "";
  } else {
    if (row > fromRow && row - fromRow <= 3) {
      verticals[nVerticals++].assign(static_cast<std::size_t>(row - fromRow), '\n');  // never from the last row
    } else {
      verticals[nVerticals++] = Csi(std::abs(row - fromRow), row > fromRow ? 'B' : 'A');
    }
    if (ecma) verticals[nVerticals++] = Csi(row, 'd');
  }
  // Horizontal moves that keep the column's row.
  std::string horizontals[4];
  int nHorizontals = 0;
  if (col == 1) {
    horizontals[nHorizontals++] = "\r";
  } else {
    horizontals[nHorizontals++] = "\r" + Csi(col - 1, 'C');
    if (ecma) horizontals[nHorizontals++] = Csi(col, 'G');
  }
  if (fromCol > 0 && col == fromCol) horizontals[nHorizontals++] = "";
  if (fromCol > 0 && col < fromCol) {
    horizontals[nHorizontals++] =
        fromCol - col <= 3 ? std::string(static_cast<std::size_t>(fromCol - col), '\b') : Csi(fromCol - col, 'D');
  }
  if (fromCol > 0 && col > fromCol) horizontals[nHorizontals++] = Csi(col - fromCol, 'C');
  const std::size_t shortestVertical =
      std::min_element(verticals, verticals + nVerticals, [](auto& a, auto& b) { return a.size() < b.size(); }) -
      verticals;
  const std::string& vertical = verticals[shortestVertical];
  for (int h = 0; h < nHorizontals; ++h) {
    if (vertical.size() + horizontals[h].size() < best.size()) best = vertical + horizontals[h];
  }
  // Cells from..col-1 of the row, written again in the current colours,
  // when they show as wanted that way (every cell before the target is up
  // to date already).
  auto considerRewrite = [&](const char* lead, int from) {
    std::string candidate = vertical + lead;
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
  if (col > 1) considerRewrite("\r", 1);
  if (fromCol > 0 && col > fromCol) considerRewrite("", fromCol);
  return best;
}

void TerminalRenderer::MoveTo(int row, int col, std::string& out) {
  if (row == row_ && col == col_) return;
  int rewriteFrom = 0;
  out += PlanMove(row_, col_, row, col, rewriteFrom);
  for (int c = rewriteFrom; rewriteFrom > 0 && c < col; ++c) {
    shown_.At(row, c).attr = static_cast<std::uint8_t>(attr_);
    erased_[Index(row, c)] = false;
  }
  row_ = row;
  col_ = col;
}

void TerminalRenderer::Clear(const ScreenImage& next, std::string& out) {
  row_ = 1;
  col_ = 1;
  if (!traits_.backgroundErase) {
    out += "\x1b[0m\x1b[H\x1b[2J";
    attr_ = -1;
    return;
  }
  // The look most blanks have (their background, or reverse video or not
  // in monochrome): the rest is drawn over it. Of that look, the commonest
  // attribute.
  std::array<int, 256> count{};
  std::array<int, 8> byLook{};
  auto lookOf = [&](int attr) { return traits_.colours == Colours::Mono ? int{MonoOf(attr).reverse} : Background(attr); };
  for (const Cell& cell : next.cells) {
    if (!IsBlank(cell.ch) || !Erasable(cell.attr)) continue;
    ++count[cell.attr];
    ++byLook[static_cast<std::size_t>(lookOf(cell.attr))];
  }
  const int look = static_cast<int>(std::max_element(byLook.begin(), byLook.end()) - byLook.begin());
  int best = -1;
  for (int a = 0; a < 256; ++a) {
    if (count[static_cast<std::size_t>(a)] > 0 && lookOf(a) == look &&
        (best < 0 || count[static_cast<std::size_t>(a)] > count[static_cast<std::size_t>(best)])) {
      best = a;
    }
  }
  if (best < 0) best = 0x07;  // no blank to erase: the default colours
  attr_ = -1;
  SetAttr(best, out);
  out += "\x1b[H\x1b[2J";
  for (Cell& cell : shown_.cells) cell = {' ', static_cast<std::uint8_t>(best)};
  erased_.set();
}

int TerminalRenderer::EraseRun(const ScreenImage& next, int row, int col, std::string& out) {
  const Cell& first = next.At(row, col);
  if (!traits_.backgroundErase || !IsBlank(first.ch) || IsCursorCell(row, col) || !Erasable(first.attr)) return 0;
  // The run of blanks that look like the first, and the last of them that
  // has to be sent.
  int end = col, last = col;
  for (int c = col + 1; c <= kScreenCols; ++c) {
    const Cell& cell = next.At(row, c);
    if (!IsBlank(cell.ch) || !LooksSame(cell.attr, first.attr) || IsCursorCell(row, c)) break;
    end = c;
    if (!Shows(next, row, c)) last = c;
  }
  int after = 0;  // the next cell to be sent on this row
  for (int c = end + 1; c <= kScreenCols && after == 0; ++c) {
    if (!Shows(next, row, c)) after = c;
  }
  MoveTo(row, col, out);
  SetAttr(AttrFor(first, row, col), out);
  // Costs of going on from a column to the next cell to be sent.
  auto onwards = [&](int fromCol) {
    int unused = 0;
    return after == 0 ? 0 : PlanMove(row, fromCol, row, after, unused).size();
  };
  const int length = last - col + 1;
  std::size_t written = static_cast<std::size_t>(length);
  if (traits_.repeat && length > 1) written = std::min(written, 1 + Csi(length - 1, 'b').size());
  const std::size_t writeCost = written + onwards(last == kScreenCols ? 0 : last + 1);
  const std::string ech = Csi(length, 'X');
  const std::size_t echCost = ech.size() + onwards(col);
  const bool toEnd = end == kScreenCols;
  const std::string el = "\x1b[K", ed = "\x1b[J";  // to the end of the row, of the screen
  // Erasing the rest of the screen saves the rows below as well.
  const bool toScreenEnd = static_cast<int>(Index(row, col)) >= blankTailFrom_;
  bool laterRows = false;
  for (int r = row + 1; r <= kScreenRows && toScreenEnd; ++r) laterRows = laterRows || rowChanged_[static_cast<std::size_t>(r)];
  const bool useEd = toScreenEnd && (laterRows || std::min(echCost, el.size()) < writeCost);
  if (!useEd && std::min(echCost, toEnd ? el.size() : echCost) >= writeCost) return 0;
  const bool useEl = !useEd && toEnd && el.size() <= echCost;
  out += useEd ? ed : useEl ? el : ech;
  const int to = useEd || useEl ? kScreenCols : last;
  for (int r = row; r <= (useEd ? kScreenRows : row); ++r) {
    for (int c = r == row ? col : 1; c <= (r == row ? to : kScreenCols); ++c) {
      shown_.At(r, c) = {' ', static_cast<std::uint8_t>(attr_)};
      erased_[Index(r, c)] = true;
    }
  }
  return to;
}

int TerminalRenderer::RepeatRun(const ScreenImage& next, int row, int col, std::string& out) {
  const Cell& first = shown_.At(row, col);  // just written
  if (!traits_.repeat || !IsOneByte(first.ch)) return col;
  // Cells that the same character in the same colours shows as wanted.
  int last = col;
  for (int c = col + 1; c <= kScreenCols; ++c) {
    const Cell& cell = next.At(row, c);
    const bool same = IsBlank(first.ch) ? IsBlank(cell.ch) && AttrFor(cell, row, c) == attr_ : cell == first;
    if (!same) break;
    if (!Shows(next, row, c)) last = c;
  }
  const int count = last - col;
  if (count < 1) return col;
  const std::string rep = Csi(count, 'b');
  if (rep.size() >= static_cast<std::size_t>(count)) return col;
  out += rep;
  for (int c = col + 1; c <= last; ++c) {
    shown_.At(row, c) = {IsBlank(first.ch) ? next.At(row, c).ch : first.ch, first.attr};
    erased_[Index(row, c)] = false;
  }
  col_ = last == kScreenCols ? 0 : last + 1;
  return last;
}

const ScreenImage& TerminalRenderer::AsShown(const ScreenImage& next) {
  if (traits_.colours != Colours::Mono) return next;
  monoShown_ = next;
  for (Cell& cell : monoShown_.cells) {
    if (cell.ch == kFullBlock && Foreground(cell.attr) == kBlack) cell = {' ', kBlack};
  }
  return monoShown_;
}

void TerminalRenderer::Render(const ScreenImage& frame, std::string& out) {
  const ScreenImage& next = AsShown(frame);
  const bool wantCursor = next.cursorVisible && ScreenImage::OnScreen(next.cursorRow, next.cursorCol);
  cursorRow_ = wantCursor ? next.cursorRow : 0;
  cursorCol_ = wantCursor ? next.cursorCol : 0;
  // Every cell is sent after a clear, except those that the clear leaves
  // as wanted.
  bool sendAll = false;
  if (!valid_) {
    Clear(next, out);
    sendAll = !traits_.backgroundErase;
    if (!sendAll) valid_ = true;
  }
  // Rows that are the same as shown, cell for cell, need no look at their
  // cells; most rows of most frames are.
  std::array<bool, kScreenRows + 2>& rowChanged = rowChanged_;
  for (int row = 1; row <= kScreenRows; ++row) {
    rowChanged[static_cast<std::size_t>(row)] =
        sendAll || std::memcmp(&next.At(row, 1), &shown_.At(row, 1), kScreenCols * sizeof(Cell)) != 0 ||
        (row == cursorRow_ && erased_[Index(row, cursorCol_)]);
  }
  blankTailFrom_ = kScreenCells;
  if (traits_.backgroundErase) {
    const int lastAttr = next.cells.back().attr;
    for (int i = kScreenCells - 1; i >= 0; --i) {
      const Cell& cell = next.cells[static_cast<std::size_t>(i)];
      if (!IsBlank(cell.ch) || !LooksSame(cell.attr, lastAttr)) break;
      blankTailFrom_ = i;
    }
    if (!Erasable(lastAttr)) blankTailFrom_ = kScreenCells;
    // The cursor's cell is written, never erased.
    if (cursorRow_ > 0) blankTailFrom_ = std::max(blankTailFrom_, static_cast<int>(Index(cursorRow_, cursorCol_)) + 1);
  }
  int fg = -1;
  for (int row = kScreenRows; row >= 1; --row) {
    std::int8_t* const nextFg = &nextFg_[Index(row, 1)];
    if (!rowChanged[static_cast<std::size_t>(row)]) {
      std::fill(nextFg, nextFg + kScreenCols, static_cast<std::int8_t>(fg));
      continue;
    }
    for (int col = kScreenCols; col >= 1; --col) {
      const Cell& cell = next.At(row, col);
      if (!IsBlank(cell.ch) && (sendAll || !Shows(next, row, col))) fg = Foreground(cell.attr);
      nextFg[col - 1] = static_cast<std::int8_t>(fg);
    }
  }
  for (int row = 1; row <= kScreenRows; ++row) {
    if (!rowChanged[static_cast<std::size_t>(row)]) continue;
    for (int col = 1; col <= kScreenCols; ++col) {
      // Most cells of a changed row are as shown, byte for byte.
      const bool same = shown_.At(row, col) == next.At(row, col) && !IsCursorCell(row, col);
      if (!sendAll && (same || Shows(next, row, col))) continue;
      if (const int erasedTo = EraseRun(next, row, col, out); erasedTo > 0) {
        col = erasedTo;
        continue;
      }
      const Cell& cell = next.At(row, col);
      MoveTo(row, col, out);
      SetAttr(AttrFor(cell, row, col), out);
      AppendUtf8(out, kCp437Glyphs[cell.ch]);
      shown_.At(row, col) = {cell.ch, static_cast<std::uint8_t>(attr_)};
      erased_[Index(row, col)] = false;
      // With line wrap off the cursor stays on its row; after the last
      // column it stands on column 80 or 81 (on a wider terminal), so its
      // column is not known.
      col_ = col == kScreenCols ? 0 : col + 1;
      col = RepeatRun(next, row, col, out);
    }
  }
  valid_ = true;

  if (wantCursor) {
    MoveTo(next.cursorRow, next.cursorCol, out);
    if (!cursorKnown_ || !cursorShown_) out += "\x1b[?25h";
  } else if (!cursorKnown_ || cursorShown_) {
    out += "\x1b[?25l";
  }
  cursorKnown_ = true;
  cursorShown_ = wantCursor;
}

}  // namespace stirps
