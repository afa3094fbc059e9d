#include "platform/cp437.h"

namespace stirps {

std::string Cp437ToUtf8(std::string_view codes) {
  std::string out;
  out.reserve(codes.size());
  for (char c : codes) AppendUtf8(out, kCp437Glyphs[static_cast<unsigned char>(c)]);
  return out;
}

std::string Utf8ToCp437(std::string_view utf8) {
  std::string out;
  Utf8Decoder decoder;
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Step step = decoder.Feed(static_cast<unsigned char>(utf8[i]));
    if (!step.again) ++i;
    if (step.kind == Utf8Step::Kind::Character) out += static_cast<char>(TypedCharacterCode(step.ch));
    if (step.kind == Utf8Step::Kind::Malformed) out += static_cast<char>(kStandInCode);
  }
  if (decoder.Partial()) out += static_cast<char>(kStandInCode);  // cut short at the end
  return out;
}

}  // namespace stirps
