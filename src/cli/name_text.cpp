/*
 * Turns typed UTF-8 names into code page 437 and writes such text back as UTF-8. A name that is
 * not wholly printable ASCII reaches Convert, which builds it in the reader's buffer; the flag set
 * by that same read later tells PutShown whether a part needs its glyphs looked up.
 */
#include "cli/name_text.h"

#include <algorithm>
#include <array>

#include "text/cp437.h"

namespace stirps {

namespace {

// One comparison tests both ends: 0x1F less 0x20 wraps to 255, and 0x7F gives 95, the first value
// refused.
bool IsPrintableAscii(char c) { return static_cast<unsigned char>(c - ' ') < '\x7F' - ' '; }

// How much of the text is printable ASCII from its start.
std::size_t PrintableRun(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && IsPrintableAscii(text[n])) ++n;
  return n;
}

// The UTF-8 of every code, made once.
struct GlyphBytes {
  // Four bytes hold the longest UTF-8 sequence of one character.
  std::array<char, 4> bytes{};
  std::size_t size = 0;
};
const std::array<GlyphBytes, 256>& GlyphTable() {
  static const std::array<GlyphBytes, 256> table = [] {
    std::array<GlyphBytes, 256> t{};
    for (std::size_t code = 0; code < t.size(); ++code) {
      std::string utf8;
      AppendUtf8(utf8, kCp437Glyphs[code]);
      t[code].size = utf8.size();
      std::copy(utf8.begin(), utf8.end(), t[code].bytes.begin());
    }
    return t;
  }();
  return table;
}

}  // namespace

void PutShown(CommandContext& c, std::string_view text) {
  // Runs of printable ASCII, their own UTF-8, go out whole.
  while (!text.empty()) {
    const std::size_t run = PrintableRun(text);
    c.out.Put(text.substr(0, run));
    if (run == text.size()) return;
    // Without the cast, codes from 0x80 up would index below the table where char is signed.
    const GlyphBytes& g = GlyphTable()[static_cast<unsigned char>(text[run])];
    c.out.Put(std::string_view(g.bytes.data(), g.size));
    text.remove_prefix(run + 1);
  }
}

std::string_view NameReader::Convert(std::string_view utf8) {
  buffer_.clear();
  ReadTypedText(utf8, [&](char32_t, const TypedCharacter& typed) { buffer_ += typed.Codes(); });
  return buffer_;
}

void NameReader::PutShown(CommandContext& c, std::string_view part) const {
  if (asTyped_) {
    c.out.Put(part);
  } else {
    stirps::PutShown(c, part);
  }
}

}  // namespace stirps
