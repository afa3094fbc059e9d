#include "platform/terminal_renderer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/escapes.h"
#include "text/cp437.h"

namespace stirps {

namespace {

static_assert(sizeof(Cell) == 2, "rows of cells are compared as bytes");

// Cells that show as an empty cell of their background colour.
bool IsBlank(std::uint8_t code) { return kCp437Glyphs[code] == U' '; }

bool IsOneByte(std::uint8_t code) { return kCp437Glyphs[code] < 0x80; }

constexpr char kCarriageReturn[] = "\r";
constexpr char kLineFeed = '\n', kBackspace = '\b';
// A cost that no choice has.
constexpr std::size_t kUnavailable = std::numeric_limits<std::size_t>::max();

}  // namespace

void TerminalRenderer::SetTerminalSize(int rows, int cols) {
  if (rows == terminalRows_ && cols == terminalCols_) return;
  terminalRows_ = rows;
  terminalCols_ = cols;
  Invalidate();
}

bool TerminalRenderer::CanEraseToLineEnd() const {
  return encoder_.ErasesInOwnColours() || terminalCols_ == kScreenCols;
}

bool TerminalRenderer::CanEraseToScreenEnd() const {
  return encoder_.ErasesInOwnColours() || (terminalCols_ == kScreenCols && terminalRows_ == kScreenRows);
}

void TerminalRenderer::SetAttr(int attr, std::string& out) {
  if (attr == attr_) return;
  out += attr_ < 0 ? encoder_.Sequence(attr) : encoder_.Change(attr_, attr);
  attr_ = attr;
}

bool TerminalRenderer::IsCursorCell(int row, int col) const { return row == cursorRow_ && col == cursorCol_; }

bool TerminalRenderer::Shows(const ScreenImage& next, int row, int col) const {
  if (sendAll_) return false;
  const Cell& shown = shown_.At(row, col);
  const Cell& wanted = next.At(row, col);
  // A blank shows only its background: its foreground cannot be seen,
  // except under the cursor, which some terminals draw in that colour.
  if (IsCursorCell(row, col)) return shown == wanted && !erased_[Index(row, col)];
  if (shown == wanted) return true;
  return IsBlank(shown.ch) && IsBlank(wanted.ch) && encoder_.LooksSame(shown.attr, wanted.attr);
}

int TerminalRenderer::AttrFor(const Cell& wanted, int row, int col) const {
  if (attr_ < 0 || !IsBlank(wanted.ch) || IsCursorCell(row, col)) return wanted.attr;
  if (encoder_.LooksSame(attr_, wanted.attr)) return attr_;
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
  std::string best = esc::CursorTo(row, col);
  if (fromRow <= 0) return best;
  std::string verticals[2];
  int nVerticals = 0;
  if (row == fromRow) {
    verticals[nVerticals++] = "";
  } else {
    if (row > fromRow && row - fromRow <= 3) {
      verticals[nVerticals++].assign(static_cast<std::size_t>(row - fromRow), kLineFeed);  // never from the last row
    } else {
      verticals[nVerticals++] = row > fromRow ? esc::CursorDown(row - fromRow) : esc::CursorUp(fromRow - row);
    }
    if (traits_.rowMoves) verticals[nVerticals++] = esc::CursorRow(row);
  }
  // Horizontal moves that keep the column's row.
  std::string horizontals[4];
  int nHorizontals = 0;
  if (col == 1) {
    horizontals[nHorizontals++] = kCarriageReturn;
  } else {
    horizontals[nHorizontals++] = kCarriageReturn + esc::CursorForward(col - 1);
    if (traits_.columnMoves) horizontals[nHorizontals++] = esc::CursorColumn(col);
  }
  if (fromCol > 0 && col == fromCol) horizontals[nHorizontals++] = "";
  if (fromCol > 0 && col < fromCol) {
    horizontals[nHorizontals++] = fromCol - col <= 3 ? std::string(static_cast<std::size_t>(fromCol - col), kBackspace)
                                                     : esc::CursorBack(fromCol - col);
  }
  if (fromCol > 0 && col > fromCol) horizontals[nHorizontals++] = esc::CursorForward(col - fromCol);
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
  if (col > 1) considerRewrite(kCarriageReturn, 1);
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

bool TerminalRenderer::Clear(const ScreenImage& next, std::string& out) {
  row_ = 1;
  col_ = 1;
  if (!CanEraseToScreenEnd() || !(traits_.backgroundErase || encoder_.ErasesInOwnColours())) {
    out += esc::DefaultRendition() + esc::ClearScreen();
    attr_ = -1;
    return false;
  }
  // The look most blanks have (their background, or reverse video or not
  // in monochrome): the rest is drawn over it. Of that look, the commonest
  // attribute.
  std::array<int, 256> count{};
  std::array<int, 16> byLook{};
  for (const Cell& cell : next.cells) {
    if (!IsBlank(cell.ch) || !Erasable(cell.attr)) continue;
    ++count[cell.attr];
    ++byLook[static_cast<std::size_t>(encoder_.BlankLook(cell.attr))];
  }
  const int look = static_cast<int>(std::max_element(byLook.begin(), byLook.end()) - byLook.begin());
  int best = -1;
  for (int a = 0; a < 256; ++a) {
    if (count[static_cast<std::size_t>(a)] > 0 && encoder_.BlankLook(a) == look &&
        (best < 0 || count[static_cast<std::size_t>(a)] > count[static_cast<std::size_t>(best)])) {
      best = a;
    }
  }
  if (best < 0) best = 0x07;  // no blank to erase: the default colours
  attr_ = -1;
  SetAttr(best, out);
  out += esc::ClearScreen();
  for (Cell& cell : shown_.cells) cell = {' ', static_cast<std::uint8_t>(best)};
  erased_.set();
  return true;
}

int TerminalRenderer::EraseRun(const ScreenImage& next, int row, int col, std::string& out) {
  const Cell& first = next.At(row, col);
  if (!IsBlank(first.ch) || IsCursorCell(row, col) || !Erasable(first.attr)) return 0;
  // The run of blanks that look like the first, and the last of them that
  // has to be sent.
  int end = col, last = col;
  for (int c = col + 1; c <= kScreenCols; ++c) {
    const Cell& cell = next.At(row, c);
    if (!IsBlank(cell.ch) || !encoder_.LooksSame(cell.attr, first.attr) || IsCursorCell(row, c)) break;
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
  if (traits_.repeat && length > 1) written = std::min(written, 1 + esc::RepeatCharacter(length - 1).size());
  const std::size_t writeCost = written + onwards(last == kScreenCols ? 0 : last + 1);
  const std::string ech = esc::EraseCharacters(length);
  const std::size_t echCost = traits_.eraseCharacters ? ech.size() + onwards(col) : kUnavailable;
  const std::string el = esc::EraseToLineEnd(), ed = esc::EraseToScreenEnd();
  const std::size_t elCost = end == kScreenCols && CanEraseToLineEnd() ? el.size() : kUnavailable;
  // Erasing the rest of the screen saves the rows below as well.
  const bool toScreenEnd = static_cast<int>(Index(row, col)) >= blankTailFrom_;
  bool laterRows = false;
  for (int r = row + 1; r <= kScreenRows && toScreenEnd; ++r)
    laterRows = laterRows || rowChanged_[static_cast<std::size_t>(r)];
  const bool useEd = toScreenEnd && (laterRows || std::min(echCost, ed.size()) < writeCost);
  if (!useEd && std::min(echCost, elCost) >= writeCost) return 0;
  const bool useEl = !useEd && elCost <= echCost;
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
  const std::string rep = esc::RepeatCharacter(count);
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
  if (!encoder_.ChangesCells()) return next;
  asShown_ = next;
  for (Cell& cell : asShown_.cells) cell = encoder_.Shown(cell);
  return asShown_;
}

void TerminalRenderer::Render(const ScreenImage& frame, std::string& out) {
  const ScreenImage& next = AsShown(frame);
  // Where the cursor goes, and whether it is seen there.
  const bool atEntry = next.cursorVisible && ScreenImage::OnScreen(next.cursorRow, next.cursorCol);
  const bool atAttention = !atEntry && ScreenImage::OnScreen(next.attentionRow, next.attentionCol);
  const int placeRow = atEntry ? next.cursorRow : atAttention ? next.attentionRow : 0;
  const int placeCol = atEntry ? next.cursorCol : atAttention ? next.attentionCol : 0;
  const bool wantCursor = atEntry || (atAttention && attentionShown_);
  cursorRow_ = wantCursor ? placeRow : 0;
  cursorCol_ = wantCursor ? placeCol : 0;
  // Every cell is sent after a clear, except those that the clear leaves
  // as wanted.
  sendAll_ = !valid_ && !Clear(next, out);
  const bool sendAll = sendAll_;
  // Rows that are the same as shown, cell for cell, need no look at their
  // cells; most rows of most frames are.
  std::array<bool, kScreenRows + 2>& rowChanged = rowChanged_;
  for (int row = 1; row <= kScreenRows; ++row) {
    rowChanged[static_cast<std::size_t>(row)] =
        sendAll || std::memcmp(&next.At(row, 1), &shown_.At(row, 1), kScreenCols * sizeof(Cell)) != 0 ||
        (row == cursorRow_ && erased_[Index(row, cursorCol_)]);
  }
  blankTailFrom_ = kScreenCells;
  if (CanEraseToScreenEnd()) {
    const int lastAttr = next.cells.back().attr;
    for (int i = kScreenCells - 1; i >= 0; --i) {
      const Cell& cell = next.cells[static_cast<std::size_t>(i)];
      if (!IsBlank(cell.ch) || !encoder_.LooksSame(cell.attr, lastAttr)) break;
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
      if (!IsBlank(cell.ch) && (sendAll || !Shows(next, row, col))) fg = ForegroundOf(cell.attr);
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
  sendAll_ = false;

  // Hidden before it moves, shown after: it is never seen on its way.
  if (!wantCursor && (!cursorKnown_ || cursorShown_)) out += esc::ResetMode(esc::DECMode::CursorShown);
  if (placeRow > 0) MoveTo(placeRow, placeCol, out);
  if (wantCursor && (!cursorKnown_ || !cursorShown_)) out += esc::SetMode(esc::DECMode::CursorShown);
  cursorKnown_ = true;
  cursorShown_ = wantCursor;
}

}  // namespace stirps
