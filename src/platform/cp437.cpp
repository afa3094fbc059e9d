#include "platform/cp437.h"

#include <algorithm>

#include "platform/marked_letters.h"

namespace stirps {

TypedCharacter ReadTypedCharacter(char32_t u) {
  TypedCharacter typed;
  typed.size = 1;
  const int code = u < 0x80 ? static_cast<int>(u) : UnicodeToCp437(u);
  if (code >= 0) {
    typed.codes[0] = static_cast<char>(code);
    return typed;
  }
  const auto* const end = std::end(kMarkedLetters);
  // The binary search relies on kMarkedLetters being sorted by ch.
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
  // Where char is signed, codes from 0x80 up would be negative indexes without the cast.
  for (char c : codes) AppendUtf8(out, kCp437Glyphs[static_cast<unsigned char>(c)]);
  return out;
}

std::string Utf8ToCp437(std::string_view utf8) {
  std::string out;
  ReadTypedText(utf8, [&](char32_t, const TypedCharacter& typed) { out += typed.Codes(); });
  return out;
}

}  // namespace stirps
