#include "platform/terminfo.h"

#include <string_view>

#include "platform/escapes.h"

// Last: term.h defines macros named after every capability (columns,
// lines, ...).
#include <term.h>

namespace stirps {

namespace {

// Sample arguments for comparing a capability with the vocabulary: none
// is 1, which the vocabulary leaves out as the default. terminfo counts
// rows and columns from 0, the sequences from 1.
constexpr int kSampleRow = 4, kSampleCol = 9, kSampleCount = 5;
constexpr char kSampleChar = 'x';
constexpr char kCsi8Bit = '\x9b';

// tigetstr's answer is a string only when it is neither null (absent) nor
// -1 (not a string capability).
bool Present(const char* s) { return s != nullptr && s != reinterpret_cast<const char*>(-1); }

// The sequence as the vocabulary would spell it: without padding ($<5>,
// $<2*/>, a delay for tputs), and with an 8-bit CSI as ESC [, which means
// the same to every terminal that takes the 8-bit form.
std::string Normalised(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '<') {
      const std::size_t end = s.find('>', i);
      if (end != std::string_view::npos) {
        i = end;
        continue;
      }
    }
    if (s[i] == kCsi8Bit) {
      out += esc::kCsi;
      continue;
    }
    out += s[i];
  }
  return out;
}

// Whether the capability, given the arguments, gives the sequence expected.
template <typename... Args>
bool Spells(const char* name, const std::string& expected, Args... args) {
  char* cap = tigetstr(name);
  if (!Present(cap)) return false;
  const char* out = tiparm(cap, args...);
  return out != nullptr && Normalised(out) == expected;
}

// A flag that some entries give as a number or a string instead.
bool Declared(const char* name) { return tigetflag(name) > 0 || tigetnum(name) > 0 || Present(tigetstr(name)); }

}  // namespace

std::optional<TerminfoEntry> ReadTerminfo(const std::string& term) {
  // With a place for its verdict, setupterm neither prints nor exits; 1
  // is an entry found, 0 none, -1 no database.
  int found = 0;
  setupterm(term.c_str(), -1, &found);
  if (found != 1) return std::nullopt;
  TerminfoEntry e;
  const int colours = tigetnum("colors");
  e.colours = colours > 0 ? colours : 0;
  e.directColour = Declared("RGB") || Declared("Tc");
  e.backgroundErase = tigetflag("bce") > 0;
  e.eraseCharacters = Spells("ech", esc::EraseCharacters(kSampleCount), kSampleCount);
  e.repeat = Spells("rep", kSampleChar + esc::RepeatCharacter(kSampleCount - 1), kSampleChar, kSampleCount);
  e.columnAddress = Spells("hpa", esc::CursorColumn(kSampleCol + 1), kSampleCol);
  e.rowAddress = Spells("vpa", esc::CursorRow(kSampleRow + 1), kSampleRow);
  e.cursorAddress = Spells("cup", esc::CursorTo(kSampleRow + 1, kSampleCol + 1), kSampleRow, kSampleCol);
  // What the terminal sends for the mouse; its form does not matter, as
  // every such terminal takes modes 1000 and 1006, or 1000 alone and
  // sends the older reports, which the key decoder reads as well.
  e.mouse = Present(tigetstr("kmous"));
  del_curterm(cur_term);
  return e;
}

}  // namespace stirps
