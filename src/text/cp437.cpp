#include "text/cp437.h"

#include <algorithm>

#include "text/marked_letters.h"

namespace stirps {

namespace {

// The codes whose glyphs lie beyond ASCII, by glyph, for a binary search.
struct GlyphCode {
  char32_t glyph;
  char code;
};
constexpr auto kCodesByGlyph = [] {
  std::array<GlyphCode, 160> table{};  // codes 1-31 and 127-255
  std::size_t n = 0;
  for (int code = 1; code < 256; ++code) {
    // Leaving out 32 to 126 gives 31 + 129 = 160 entries, exactly the array's size.
    // ReadTypedCharacter has already dealt with ASCII.
    if (code >= 32 && code < 127) continue;
    table[n++] = {kCp437Glyphs[static_cast<std::size_t>(code)], static_cast<char>(code)};
  }
  // The glyphs are not in order by code, and lower_bound needs them ascending.
  std::sort(table.begin(), table.end(), [](const GlyphCode& a, const GlyphCode& b) { return a.glyph < b.glyph; });
  return table;
}();

}  // namespace

TypedCharacter ReadTypedCharacterBeyondAscii(char32_t u) {
  TypedCharacter typed;
  typed.size = 1;
  const auto* const glyph = std::lower_bound(kCodesByGlyph.begin(), kCodesByGlyph.end(), u,
                                             [](const GlyphCode& g, char32_t c) { return g.glyph < c; });
  // lower_bound may stop at the next larger glyph, so equality is checked too.
  if (glyph != kCodesByGlyph.end() && glyph->glyph == u) {
    typed.codes[0] = glyph->code;
    return typed;
  }
  const auto* const end = std::end(kMarkedLetters);
  const auto* const found =
      std::lower_bound(std::begin(kMarkedLetters), end, u, [](const MarkedLetter& m, char32_t c) { return m.ch < c; });
  if (found == end || found->ch != u) {
    typed.codes[0] = static_cast<char>(kStandInCode);
    return typed;
  }
  typed.size = found->storedAs.size();
  std::copy(found->storedAs.begin(), found->storedAs.end(), typed.codes.begin());
  typed.folded = true;
  return typed;
}

std::string Cp437ToUtf8(std::string_view codes) {
  std::string out;
  out.reserve(codes.size());
  // Through unsigned char, codes from 128 up index the table's upper half instead of turning
  // negative where char is signed.
  for (char c : codes) AppendUtf8(out, kCp437Glyphs[static_cast<unsigned char>(c)]);
  return out;
}

std::string Utf8ToCp437(std::string_view utf8) {
  std::string out;
  ReadTypedText(utf8, [&](char32_t, const TypedCharacter& typed) { out += typed.Codes(); });
  return out;
}

}  // namespace stirps
