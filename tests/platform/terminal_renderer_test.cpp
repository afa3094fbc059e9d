// The diff output: replayed on a small terminal model, it must leave the
// terminal showing exactly the wanted cells, and only changes may cost bytes.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "known_terminals.h"
#include "platform/key_script.h"
#include "platform/palette.h"
#include "platform/scripted_console.h"
#include "platform/terminal_renderer.h"
#include "shell/menu_tree.h"
#include "shell/program.h"
#include "text/cp437.h"

namespace stirps {
namespace {

// What a terminal model takes: VT100 and ECMA-48 cursor moves, EL and ED
// always; the rest only as its terminfo entry declares it (CHA, VPA, ECH,
// REP, erasing in colour, 16, 256 or 24-bit colours), or for 24-bit colour
// as COLORTERM says. Anything else is a fault.
struct Features {
  int colours = 8;  // below 8: none at all
  bool direct = false;
  bool backgroundErase = false;
  bool eraseCharacters = false;
  bool repeat = false;
  bool columnMoves = false;
  bool rowMoves = false;
  friend bool operator==(const Features&, const Features&) = default;
};

Features FeaturesOf(const TerminfoEntry& e, bool colorTermDirect) {
  return {
      e.colours,   e.directColour || colorTermDirect, e.backgroundErase, e.eraseCharacters, e.repeat, e.columnAddress,
      e.rowAddress};
}

// What xterm-256color declares (the entry table checks that it does).
constexpr Features kXtermFeatures{256, false, true, true, true, true, true};
constexpr TerminalTraits kXterm{Colours::Ansi256, true, true, true, true, true};

// Just enough of a terminal to check what the renderer sends: the
// features above, SGR in monochrome, cursor visibility, UTF-8 text, no line
// wrap; a size of 80 x 25 or more.
struct Look {
  std::uint8_t ch = ' ';
  int fg = -1, bg = -1;  // classic colours; -1 the terminal's own
  bool bold = false, reverse = false, blink = false;
  bool erased = false;  // the terminal chose the foreground
};

class TerminalModel {
 public:
  explicit TerminalModel(Features features = kXtermFeatures, int rows = kScreenRows, int cols = kScreenCols)
      : features_(features), rows_(rows), cols_(cols), cells_(static_cast<std::size_t>(rows * cols)) {}

  void Apply(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      const unsigned char b = static_cast<unsigned char>(bytes[i]);
      if (b == 0x1b) {
        ASSERT_LT(i + 1, bytes.size());
        if (bytes[i + 1] != '[') {
          last_ = -1;
          i += 2;  // ESC > and the like
          continue;
        }
        std::size_t j = i + 2;
        std::string params;
        while (j < bytes.size() && !(bytes[j] >= 0x40 && bytes[j] <= 0x7e)) params += bytes[j++];
        ASSERT_LT(j, bytes.size());
        Csi(params, bytes[j]);
        i = j + 1;
      } else if (b < 0x20) {
        last_ = -1;
        ++i;
        if (b == '\r') {
          col = 1;
        } else if (b == '\n') {
          ASSERT_LT(row, kScreenRows) << "a line feed below the screen";
          ++row;
        } else if (b == '\b') {
          if (col > 1) --col;
        } else {
          FAIL() << "control character " << int(b);
        }
      } else {
        std::size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        const std::string ch = bytes.substr(i, len);
        i += len;
        const std::string code = Utf8ToCp437(ch);
        ASSERT_EQ(code.size(), 1u) << "not a screen character";
        Put(static_cast<std::uint8_t>(code[0]));
        // REP repeats only a one-byte character (tmux ignores it after others).
        last_ = len == 1 ? static_cast<std::uint8_t>(code[0]) : -1;
      }
    }
  }

  Look& At(int r, int c) { return cells_[static_cast<std::size_t>((r - 1) * cols_ + (c - 1))]; }
  const Look& At(int r, int c) const { return cells_[static_cast<std::size_t>((r - 1) * cols_ + (c - 1))]; }

  // The first cell beyond the program's 80 x 25 that is not a blank in the
  // terminal's own colours, or "".
  std::string Outside() const {
    for (int r = 1; r <= rows_; ++r) {
      for (int c = r <= kScreenRows ? kScreenCols + 1 : 1; c <= cols_; ++c) {
        const Look& l = At(r, c);
        if (l.ch != ' ' || l.bg != -1 || l.reverse)
          return "row " + std::to_string(r) + " col " + std::to_string(c) + " painted";
      }
    }
    return "";
  }

  int row = 1, col = 1;
  bool cursorVisible = true;
  Look pen{};  // the current colours

 private:
  void Put(std::uint8_t code) {
    ASSERT_TRUE(ScreenImage::OnScreen(row, col)) << row << "," << col;
    Look l = pen;
    l.ch = code;
    At(row, col) = l;
    if (col < cols_) ++col;  // line wrap is off
  }

  // Erased cells take the current background where the terminal erases in
  // colour, else its own.
  void Erase(int r, int from, int to) {
    for (int c = from; c <= std::min(to, cols_); ++c) {
      Look l;
      if (features_.backgroundErase) l.bg = pen.bg;
      l.erased = true;
      At(r, c) = l;
    }
  }

  static std::vector<int> Numbers(const std::string& params) {
    std::vector<int> out;
    int n = -1;
    for (char c : params) {
      if (c >= '0' && c <= '9') {
        n = (n < 0 ? 0 : n * 10) + (c - '0');
      } else if (c == ';') {
        out.push_back(n);
        n = -1;
      }
    }
    out.push_back(n);
    return out;
  }

  int ClassicOfIndexed(int n) const {
    static constexpr int kClassicOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // ANSI index -> classic
    EXPECT_LT(n, features_.colours) << "a colour the terminal does not have";
    if (n == 130) return 6;  // brown
    EXPECT_LT(n, 16) << "an unexpected 256-colour index";
    return n < 8 ? kClassicOf[n] : kClassicOf[n - 8] + 8;
  }

  static int ClassicOfRgb(int r, int g, int b) {
    const unsigned rgb = static_cast<unsigned>(r << 16 | g << 8 | b);
    for (int i = 0; i < 16; ++i) {
      if (kClassicPalette[static_cast<std::size_t>(i)] == rgb) return i;
    }
    ADD_FAILURE() << "not a classic colour: " << r << "," << g << "," << b;
    return 0;
  }

  void Sgr(const std::vector<int>& n) {
    static constexpr int kClassicOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    for (std::size_t k = 0; k < n.size(); ++k) {
      const int p = n[k];
      const bool colour = (p >= 30 && p <= 48) || (p >= 90 && p <= 97);
      if (colour && features_.colours < 8) ADD_FAILURE() << "a colour sent to a terminal without colours: " << p;
      // clang-format off
      if (p <= 0) pen = {};
      else if (p == 1) pen.bold = true;
      else if (p == 22) pen.bold = false;
      else if (p == 5) pen.blink = true;
      else if (p == 25) pen.blink = false;
      else if (p == 7) pen.reverse = true;
      else if (p == 27) pen.reverse = false;
      else if (p >= 30 && p <= 37) pen.fg = kClassicOf[p - 30];
      else if (p >= 90 && p <= 97) pen.fg = kClassicOf[p - 90] + 8;
      else if (p >= 40 && p <= 47) pen.bg = kClassicOf[p - 40];
      // clang-format on
      else if ((p == 38 || p == 48) && k + 2 < n.size() && n[k + 1] == 5) {
        (p == 38 ? pen.fg : pen.bg) = ClassicOfIndexed(n[k + 2]);
        k += 2;
      } else if ((p == 38 || p == 48) && k + 4 < n.size() && n[k + 1] == 2) {
        EXPECT_TRUE(features_.direct) << "24-bit colour the terminal does not take";
        (p == 38 ? pen.fg : pen.bg) = ClassicOfRgb(n[k + 2], n[k + 3], n[k + 4]);
        k += 4;
      } else {
        ADD_FAILURE() << "unexpected SGR " << p;
      }
    }
  }

  void Csi(const std::string& params, char final) {
    const auto n = Numbers(params);
    const int count = n[0] < 0 ? 1 : n[0];
    if (!params.empty() && params[0] == '?') {
      ASSERT_EQ(n[0], 25) << params;
      ASSERT_TRUE(final == 'h' || final == 'l');
      cursorVisible = final == 'h';
      return;
    }
    const int repeat = last_;
    last_ = -1;
    switch (final) {
      case 'H':
        row = count;
        col = n.size() > 1 && n[1] > 0 ? n[1] : 1;
        break;
      case 'A': row -= count; break;
      case 'B': row += count; break;
      case 'C': col += count; break;
      case 'D': col -= count; break;
      case 'G':
        ASSERT_TRUE(features_.columnMoves) << "CHA without hpa";
        col = count;
        break;
      case 'd':
        ASSERT_TRUE(features_.rowMoves) << "VPA without vpa";
        row = count;
        break;
      case 'J':
        ASSERT_TRUE(n[0] == 2 || n[0] < 1) << "a clear or an erase to the end of the screen";
        for (int r = n[0] == 2 ? 1 : row; r <= rows_; ++r) Erase(r, r == row && n[0] != 2 ? col : 1, cols_);
        break;
      case 'K':
        ASSERT_LT(n[0], 1) << "only an erase to the end of the line is expected";
        Erase(row, col, cols_);
        break;
      case 'X':
        ASSERT_TRUE(features_.eraseCharacters) << "ECH without ech";
        Erase(row, col, col + count - 1);
        break;
      case 'b':
        ASSERT_TRUE(features_.repeat) << "REP without rep";
        ASSERT_GE(repeat, 0) << "REP not straight after a one-byte character";
        for (int k = 0; k < count; ++k) Put(static_cast<std::uint8_t>(repeat));
        break;
      case 'm': Sgr(n); break;
      default: FAIL() << "unexpected sequence " << params << final;
    }
    ASSERT_TRUE(row >= 1 && row <= kScreenRows && col >= 1 && col <= cols_) << row << "," << col;
  }

  Features features_;
  int rows_, cols_;
  std::vector<Look> cells_;
  int last_ = -1;  // the one-byte character just written, for REP
};

bool IsBlankCode(std::uint8_t code) { return kCp437Glyphs[code] == U' '; }

// How a wanted cell is to look on a terminal of the given colours.
Look Wanted(Colours colours, const Cell& cell) {
  Look l;
  l.ch = IsBlankCode(cell.ch) ? ' ' : cell.ch;
  l.blink = (cell.attr & 0x80) != 0;
  const int fg = cell.attr & 15, bg = (cell.attr >> 4) & 7;
  if (colours != Colours::Mono) {
    l.fg = fg;
    l.bg = bg;
  } else if (cell.ch == 219 && fg == 0) {
    l = {};  // a shadow: the darkest the terminal has
  } else {
    l.bold = fg >= 8;
    l.reverse = bg != 0 && bg != 1;  // light backgrounds
  }
  return l;
}

// Where the terminal's cursor should be, and whether it should be seen: at
// an entry, shown; else at the place of the user's attention, shown only
// when the renderer shows it there; else hidden anywhere (row 0).
struct WantedCursor {
  int row = 0, col = 0;
  bool shown = false;
};

WantedCursor CursorOf(const ScreenImage& want, bool attentionShown) {
  if (want.cursorVisible && ScreenImage::OnScreen(want.cursorRow, want.cursorCol)) {
    return {want.cursorRow, want.cursorCol, true};
  }
  if (ScreenImage::OnScreen(want.attentionRow, want.attentionCol)) {
    return {want.attentionRow, want.attentionCol, attentionShown};
  }
  return {};
}

// Where the terminal first looks different from the wanted screen, or ""
// when it looks the same. A blank shows only its background, blink and
// reverse video: its foreground cannot be seen, except under a visible
// cursor, which some terminals draw in that colour. The cursor's place and
// visibility count too.
std::string FirstDifference(const TerminalModel& term, const ScreenImage& want, Colours colours = Colours::Ansi,
                            bool attentionShown = false) {
  const WantedCursor cursor = CursorOf(want, attentionShown);
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) {
      const Look x = term.At(r, c), y = Wanted(colours, want.At(r, c));
      const bool underCursor = cursor.shown && r == cursor.row && c == cursor.col;
      bool same = x.ch == y.ch && x.bg == y.bg && x.blink == y.blink && x.reverse == y.reverse;
      if (x.ch != ' ' || underCursor) same = same && x.fg == y.fg && x.bold == y.bold && !x.erased;
      if (!same) {
        return "row " + std::to_string(r) + " col " + std::to_string(c) + ": " + std::to_string(x.ch) + " fg " +
               std::to_string(x.fg) + " bg " + std::to_string(x.bg) + (x.erased ? " erased" : "") + " against " +
               std::to_string(y.ch) + " fg " + std::to_string(y.fg) + " bg " + std::to_string(y.bg);
      }
    }
  }
  if (const std::string outside = term.Outside(); !outside.empty()) return outside;
  if (term.cursorVisible != cursor.shown) return cursor.shown ? "cursor hidden" : "cursor shown";
  if (cursor.row > 0 && (term.row != cursor.row || term.col != cursor.col)) {
    return "cursor at " + std::to_string(term.row) + "," + std::to_string(term.col);
  }
  return "";
}

// The terminals the renderer is checked on: one of each set of traits and
// declared features among the known entries, and what NO_COLOR, COLORTERM
// and a TERM without an entry make of them.
struct Kind {
  std::string name;
  TerminalTraits traits;
  Features features;
};

std::vector<Kind> Kinds() {
  std::vector<Kind> kinds;
  auto add = [&](std::string name, const TerminalTraits& traits, const Features& features) {
    for (Kind& k : kinds) {
      if (k.traits == traits && k.features == features) {
        k.name += ", " + name;
        return;
      }
    }
    kinds.push_back({std::move(name), traits, features});
  };
  for (const KnownTerminal& t : kKnownTerminals) {
    const std::optional<TerminfoEntry> entry = InstalledEntry(t);
    if (entry) add(t.term, TraitsFor(entry, t.term, nullptr, nullptr), FeaturesOf(*entry, false));
  }
  if (const std::optional<TerminfoEntry> xterm = EntryFor("xterm-256color")) {
    add("xterm-256color NO_COLOR", TraitsFor(xterm, "xterm-256color", "1", nullptr), FeaturesOf(*xterm, false));
    add("xterm-256color COLORTERM=truecolor", TraitsFor(xterm, "xterm-256color", nullptr, "truecolor"),
        FeaturesOf(*xterm, true));
  }
  add("no entry", TraitsForTerm("no-such-terminal-anywhere"), Features{});
  add("TERM unset", TraitsForTerm(nullptr), Features{.colours = 0});
  return kinds;
}

ScreenImage BlueScreen() {
  ScreenImage s;
  for (auto& c : s.cells) c = {' ', 0x1F};
  return s;
}

// Random runs of changes, some of one character and colour (what erase
// and repeat are for), and a cursor that moves about.
void ChangeAtRandom(std::mt19937& rng, ScreenImage& want) {
  const int changes = static_cast<int>(rng() % 60);
  for (int k = 0; k < changes; ++k) {
    const int at = static_cast<int>(rng() % kScreenCells);
    const int run = 1 + static_cast<int>(rng() % 40);
    const auto attr = static_cast<std::uint8_t>(rng() % 256);
    const bool same = rng() % 2 == 0;
    const auto ch = static_cast<std::uint8_t>(rng() % 3 == 0 ? ' ' : rng() % 256);
    for (int i = at; i < std::min(at + run, kScreenCells); ++i) {
      want.cells[static_cast<std::size_t>(i)] = {same ? ch : static_cast<std::uint8_t>(rng() % 256), attr};
    }
  }
  want.cursorVisible = rng() % 2 == 0;
  want.cursorRow = 1 + static_cast<int>(rng() % kScreenRows);
  want.cursorCol = 1 + static_cast<int>(rng() % kScreenCols);
  const bool attention = rng() % 3 != 0;
  want.attentionRow = attention ? 1 + static_cast<int>(rng() % kScreenRows) : 0;
  want.attentionCol = attention ? 1 + static_cast<int>(rng() % kScreenCols) : 0;
}

// The terminal sizes each kind is checked at: the screen's own, and
// larger, beyond which the terminal must keep its own colours.
struct Size {
  int rows, cols;
};
constexpr Size kSizes[] = {{kScreenRows, kScreenCols}, {30, 100}, {kScreenRows, 100}, {30, kScreenCols}};

TEST(TerminalRenderer, FirstFrameDrawsEverythingAndLaterFramesOnlyChanges) {
  TerminalRenderer r(kXterm);
  TerminalModel term;
  ScreenImage want = BlueScreen();
  std::string out;
  r.Render(want, out);
  term.Apply(out);
  EXPECT_EQ(FirstDifference(term, want), "");

  out.clear();
  r.Render(want, out);
  EXPECT_EQ(out, "");  // nothing changed, nothing sent
}

TEST(TerminalRenderer, RandomChangesLeaveTheTerminalShowingTheScreen) {
  for (const Kind& kind : Kinds()) {
    for (const Size size : kSizes) {
      for (const bool attentionShown : {false, true}) {
        SCOPED_TRACE(kind.name + " at " + std::to_string(size.cols) + " x " + std::to_string(size.rows) +
                     (attentionShown ? ", --cursor" : ""));
        std::mt19937 rng(7);
        TerminalRenderer r(kind.traits, attentionShown);
        r.SetTerminalSize(size.rows, size.cols);
        TerminalModel term(kind.features, size.rows, size.cols);
        ScreenImage want = BlueScreen();
        for (int round = 0; round < 150; ++round) {
          ChangeAtRandom(rng, want);
          std::string out;
          r.Render(want, out);
          term.Apply(out);
          ASSERT_EQ(FirstDifference(term, want, kind.traits.colours, attentionShown), "") << "round " << round;
          if (round % 50 == 49) r.Invalidate();  // as after a resize: a full redraw must still be right
        }
      }
    }
  }
}

TEST(TerminalRenderer, MovingTheMenuBarIsCheap) {
  // A menu bar moving from one item to the next: 28 cells change colour on
  // each of two rows, and the cursor follows it to the item's first letter.
  TerminalRenderer r(TerminalTraits{});
  TerminalModel term(Features{});
  ScreenImage before = BlueScreen();
  for (int row = 3; row <= 10; ++row) {
    for (int col = 3; col <= 30; ++col) before.At(row, col) = {' ', 0x0F};
  }
  const std::string items[] = {"            Help            ", "            Quit            "};
  for (int col = 3; col <= 30; ++col) {
    before.At(9, col) = {static_cast<std::uint8_t>(items[0][static_cast<std::size_t>(col - 3)]), 0x70};
    before.At(10, col).ch = static_cast<std::uint8_t>(items[1][static_cast<std::size_t>(col - 3)]);
  }
  before.attentionRow = 9;
  before.attentionCol = 15;
  std::string out;
  r.Render(before, out);
  term.Apply(out);
  ScreenImage after = before;
  for (int col = 3; col <= 30; ++col) {
    after.At(9, col).attr = 0x0F;
    after.At(10, col).attr = 0x70;
  }
  after.attentionRow = 10;
  out.clear();
  r.Render(after, out);
  term.Apply(out);
  EXPECT_LE(out.size(), 100u) << out;
  EXPECT_EQ(FirstDifference(term, after), "") << out;
}

// The cursor shows at an entry; where the user's attention is otherwise,
// it is placed hidden, or shown with --cursor; with no such place it is
// hidden and goes nowhere.
TEST(TerminalRenderer, TheCursorGoesWhereTheAttentionIs) {
  for (const bool attentionShown : {false, true}) {
    SCOPED_TRACE(attentionShown ? "--cursor" : "hidden");
    TerminalRenderer r(kXterm, attentionShown);
    TerminalModel term;
    ScreenImage want = BlueScreen();
    want.At(9, 15) = {'H', 0x70};
    const struct Frame {
      const char* what;
      bool entry;
      int attentionRow, attentionCol;
      bool shown;
      int row, col;  // where the terminal's cursor is then; 0: wherever drawing left it
    } frames[] = {
        {"a menu item", false, 9, 15, attentionShown, 9, 15},
        {"an entry", true, 9, 15, true, 18, 32},
        {"a page's footer", false, 24, 28, attentionShown, 24, 28},
        {"nowhere", false, 0, 0, false, 0, 0},
    };
    for (const Frame& f : frames) {
      want.cursorVisible = f.entry;
      want.cursorRow = 18;
      want.cursorCol = 32;
      want.attentionRow = f.attentionRow;
      want.attentionCol = f.attentionCol;
      want.At(12, 12).ch ^= 1;  // something to draw elsewhere first
      std::string out;
      r.Render(want, out);
      term.Apply(out);
      EXPECT_EQ(FirstDifference(term, want, Colours::Ansi256, attentionShown), "") << f.what;
      EXPECT_EQ(term.cursorVisible, f.shown) << f.what;
      if (f.row > 0) {
        EXPECT_EQ(term.row, f.row) << f.what;
        EXPECT_EQ(term.col, f.col) << f.what;
      }
    }
  }
}

TEST(TerminalRenderer, BlanksAndTheCursorStayRightOnAWiderTerminal) {
  // Mostly blanks in colours that differ by foreground only, a cursor that
  // moves about, and a terminal wider than the screen: the renderer may
  // neither rely on the cursor's column after column 80 nor leave a blank
  // under the cursor in the wrong foreground.
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    std::mt19937 rng(11);
    TerminalRenderer r(kind.traits, true);  // --cursor: the place of attention shows the cursor too
    r.SetTerminalSize(kScreenRows, 100);
    TerminalModel term(kind.features, kScreenRows, 100);
    constexpr std::uint8_t kAttrs[] = {0x1F, 0x17, 0x10, 0x4F, 0x40, 0x0E, 0x07, 0x9F};
    ScreenImage want = BlueScreen();
    for (int round = 0; round < 300; ++round) {
      const int changes = static_cast<int>(rng() % 30);
      for (int k = 0; k < changes; ++k) {
        const int at = static_cast<int>(rng() % kScreenCells);
        const int run = 1 + static_cast<int>(rng() % 20);
        const std::uint8_t attr = kAttrs[rng() % std::size(kAttrs)];
        const std::uint8_t ch = rng() % 4 == 0 ? static_cast<std::uint8_t>('A' + rng() % 26) : rng() % 2 ? ' ' : 0;
        for (int i = at; i < std::min(at + run, kScreenCells); ++i)
          want.cells[static_cast<std::size_t>(i)] = {ch, attr};
      }
      want.cursorVisible = rng() % 3 != 0;
      want.cursorRow = 1 + static_cast<int>(rng() % kScreenRows);
      want.cursorCol = 1 + static_cast<int>(rng() % kScreenCols);
      want.attentionRow = 1 + static_cast<int>(rng() % kScreenRows);
      want.attentionCol = 1 + static_cast<int>(rng() % kScreenCols);
      std::string out;
      r.Render(want, out);
      term.Apply(out);
      ASSERT_EQ(FirstDifference(term, want, kind.traits.colours, true), "") << "round " << round;
    }
  }
}

TEST(TerminalRenderer, ABlanksForegroundIsSentOnlyUnderTheCursor) {
  TerminalRenderer r(TerminalTraits{});
  TerminalModel term;
  ScreenImage want = BlueScreen();
  std::string out;
  r.Render(want, out);
  term.Apply(out);

  for (int col = 10; col <= 20; ++col) want.At(5, col).attr = 0x1E;  // yellow on blue, still blank
  out.clear();
  r.Render(want, out);
  EXPECT_EQ(out, "");

  want.cursorVisible = true;
  want.cursorRow = 5;
  want.cursorCol = 12;
  out.clear();
  r.Render(want, out);
  term.Apply(out);
  EXPECT_EQ(term.At(5, 12).fg, 14);
  EXPECT_EQ(term.At(5, 11).fg, 15);  // unseen, so not sent
  EXPECT_EQ(term.row, 5);
  EXPECT_EQ(term.col, 12);
}

TEST(TerminalRenderer, MovesAreRelativeWhenThatIsShorter) {
  // One cell changing on each of ten rows down a column: after the first
  // absolute move, each step down is a line feed and a backspace.
  TerminalRenderer r(TerminalTraits{});
  TerminalModel term;
  ScreenImage want = BlueScreen();
  std::string out;
  r.Render(want, out);
  term.Apply(out);
  for (int row = 5; row <= 14; ++row) want.At(row, 40).ch = 'x';
  out.clear();
  r.Render(want, out);
  term.Apply(out);
  EXPECT_EQ(FirstDifference(term, want), "");
  std::string expected = "\x1b[5;40Hx";
  for (int i = 0; i < 9; ++i) expected += "\n\bx";
  EXPECT_EQ(out, expected);
}

TEST(TerminalRenderer, AChangeToBrownIsBrownOnA256ColourTerminal) {
  TerminalRenderer r(kXterm);
  ScreenImage want = BlueScreen();
  std::string out;
  r.Render(want, out);
  want.At(3, 3) = {'x', 0x6F};
  out.clear();
  r.Render(want, out);
  EXPECT_NE(out.find("\x1b[48;5;130mx"), std::string::npos) << out;
}

TEST(TerminalRenderer, AFullRedrawSendsTheCursorAgain) {
  // After a resize, a stop or the size notice the terminal's cursor may be
  // hidden, whatever the renderer last sent.
  for (const bool visible : {true, false}) {
    TerminalRenderer r(kXterm);
    ScreenImage want = BlueScreen();
    want.cursorVisible = visible;
    want.cursorRow = 12;
    want.cursorCol = 30;
    std::string out;
    r.Render(want, out);
    r.Invalidate();
    out.clear();
    r.Render(want, out);
    TerminalModel term;
    term.cursorVisible = !visible;
    term.Apply(out);
    EXPECT_EQ(FirstDifference(term, want), "") << out;
    EXPECT_NE(out.find(visible ? "\x1b[?25h" : "\x1b[?25l"), std::string::npos) << out;
  }
}

TEST(TerminalRenderer, MonochromeShadowsAreNeverReverseVideo) {
  // A window's shadow (blanks in black) and the input panel's (full blocks
  // in black on blue), beside a light panel that is reverse video.
  struct Terminal {
    const char* what;
    TerminalTraits traits;
    Features features;
  };
  const Terminal terminals[] = {
      {"xterm-256color NO_COLOR", {Colours::Mono, true, true, true, true, true}, kXtermFeatures},
      {"vt100", {Colours::Mono, false, false, false, false, false}, {.colours = 0}},
  };
  for (const Terminal& t : terminals) {
    SCOPED_TRACE(t.what);
    TerminalRenderer r(t.traits);
    ScreenImage want = BlueScreen();
    for (int col = 18; col <= 61; ++col) want.At(10, col) = {' ', 0x4F};
    want.At(10, 62) = want.At(10, 63) = {219, 0x10};
    for (int col = 20; col <= 63; ++col) want.At(11, col) = {219, 0x10};
    for (int col = 5; col <= 30; ++col) want.At(20, col) = {' ', 0x00};
    std::string out;
    r.Render(want, out);
    TerminalModel model(t.features);
    model.Apply(out);
    EXPECT_EQ(FirstDifference(model, want, Colours::Mono), "");
    for (int col = 62; col <= 63; ++col) {
      const Look& l = model.At(10, col);
      EXPECT_TRUE(l.ch == ' ' && !l.reverse && !l.bold && l.bg < 0) << col;
    }
    for (int col = 20; col <= 63; ++col) EXPECT_FALSE(model.At(11, col).reverse) << col;
    for (int col = 5; col <= 30; ++col) EXPECT_FALSE(model.At(20, col).reverse) << col;
    EXPECT_TRUE(model.At(10, 30).reverse);  // the panel itself
  }
}

TEST(TerminalRenderer, TheFirstFrameIsAClearInTheCommonestBackground) {
  TerminalRenderer r(kXterm);
  std::string out;
  r.Render(BlueScreen(), out);
  EXPECT_EQ(out, "\x1b[0;97;44m\x1b[H\x1b[2J\x1b[?25l");
  // Where erasing leaves the terminal's own colours, every cell is written.
  TerminalRenderer plain(TerminalTraits{});
  out.clear();
  plain.Render(BlueScreen(), out);
  EXPECT_EQ(out.rfind("\x1b[0m\x1b[H\x1b[2J\x1b[0;97;44m", 0), 0u) << out.substr(0, 40);
  EXPECT_GT(out.size(), static_cast<std::size_t>(kScreenCells));
}

TEST(TerminalRenderer, RowsOfBlanksAreErasedWhereThatIsCheaper) {
  struct Row {
    const char* what;
    int cols, row, from, to;
    std::string sent;
  };
  const Row rows[] = {
      {"to the end of the row", 80, 5, 30, 80, "\x1b[5;30H\x1b[40m\x1b[K"},
      {"to column 80 of a wider terminal", 100, 5, 30, 80, "\x1b[5;30H\x1b[40m\x1b[51X"},
      {"inside a row", 80, 5, 30, 59, "\x1b[5;30H\x1b[40m\x1b[30X"},
      {"two cells: written", 80, 5, 30, 31, "\x1b[5;30H\x1b[40m  "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TerminalRenderer r(kXterm);
    r.SetTerminalSize(kScreenRows, row.cols);
    TerminalModel term(kXtermFeatures, kScreenRows, row.cols);
    ScreenImage want = BlueScreen();
    std::string out;
    r.Render(want, out);
    term.Apply(out);
    for (int col = row.from; col <= row.to; ++col) want.At(row.row, col) = {' ', 0x0F};
    out.clear();
    r.Render(want, out);
    term.Apply(out);
    EXPECT_EQ(FirstDifference(term, want), "");
    EXPECT_EQ(out, row.sent);
  }
}

TEST(TerminalRenderer, ALargerTerminalKeepsItsOwnColoursBeyondTheScreen) {
  // The first frame clears in the terminal's own colours and erases the
  // screen's rows up to column 80 only.
  TerminalRenderer r(kXterm);
  r.SetTerminalSize(30, 100);
  TerminalModel term(kXtermFeatures, 30, 100);
  const ScreenImage want = BlueScreen();
  std::string out;
  r.Render(want, out);
  term.Apply(out);
  EXPECT_EQ(FirstDifference(term, want), "");
  EXPECT_EQ(out.rfind("\x1b[0m\x1b[H\x1b[2J", 0), 0u) << out;
  EXPECT_NE(out.find("\x1b[80X"), std::string::npos) << out;
  EXPECT_LE(out.size(), 200u) << out;
}

TEST(TerminalRenderer, AWindowClosedOverTheBlueScreenIsOneErase) {
  // Every cell from the window's corner to the end of the screen is blue
  // again: one erase to the end of the screen does them all.
  TerminalRenderer r(kXterm);
  TerminalModel term;
  ScreenImage want = BlueScreen();
  for (int row = 10; row <= 14; ++row) {
    for (int col = 10; col <= 40; ++col) want.At(row, col) = {static_cast<std::uint8_t>(row == 10 ? 205 : ' '), 0x0E};
  }
  std::string out;
  r.Render(want, out);
  term.Apply(out);
  want = BlueScreen();
  out.clear();
  r.Render(want, out);
  term.Apply(out);
  EXPECT_EQ(FirstDifference(term, want), "");
  EXPECT_EQ(out, "\x1b[4A\x1b[97;44m\x1b[J");  // the cursor was left on column 10 by the last erase
}

// The program's own frames, from the tour of every menu item: each one
// rendered, replayed on the model and compared cell for cell, with a full
// redraw now and then as after a resize.
class CheckingConsole : public ScriptedConsole {
 public:
  CheckingConsole(std::vector<Keystroke> keys, const Kind& kind, Size size)
      : ScriptedConsole(std::move(keys)), renderer_(kind.traits), term_(kind.features, size.rows, size.cols) {
    renderer_.SetTerminalSize(size.rows, size.cols);
  }

  void Wait(double) override {}
  void Beep() override {}
  void Show(const ScreenImage& screen, FrameKind) override {
    if (++frames % 97 == 0) renderer_.Invalidate();
    std::string out;
    renderer_.Render(screen, out);
    bytes += out.size();
    term_.Apply(out);
    if (firstFault.empty()) {
      const std::string d = FirstDifference(term_, screen, renderer_.traits().colours);
      if (!d.empty()) firstFault = "frame " + std::to_string(frames) + ": " + d;
    }
  }
  void End(const ScreenImage& screen) override { Show(screen, FrameKind::Still); }

  int frames = 0;
  std::size_t bytes = 0;
  std::string firstFault;

 private:
  TerminalRenderer renderer_;
  TerminalModel term_;
};

TEST(TerminalRenderer, TheTourOfEveryItemShowsExactlyOnEveryTerminal) {
  std::ifstream in(STIRPS_TOUR_FILE, std::ios::binary);
  ASSERT_TRUE(in) << STIRPS_TOUR_FILE;
  const std::string script = std::string(std::istreambuf_iterator<char>(in), {}) + "<Enter>";  // and Quit
  for (const Kind& kind : Kinds()) {
    for (const Size size : {kSizes[0], kSizes[1]}) {
      SCOPED_TRACE(kind.name + " at " + std::to_string(size.cols) + " x " + std::to_string(size.rows));
      CheckingConsole console(ParseKeyScript(script), kind, size);
      auto p = std::make_unique<Program>(console);
      try {
        RunProgram(*p);
        console.End(p->ui.screen.image);
      } catch (const RunEnded&) {
        ADD_FAILURE() << "the tour did not end the program";
      }
      EXPECT_GT(console.frames, 500);
      EXPECT_EQ(console.firstFault, "");
    }
  }
}

}  // namespace
}  // namespace stirps
