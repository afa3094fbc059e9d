#include "cli/name_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/cp437.h"

namespace stirps {

namespace {

bool IsPrintableAscii(char c) { return static_cast<unsigned char>(c - ' ') < '\x7F' - ' '; }

// How much of the text is printable ASCII from its start.
std::size_t PrintableRun(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && IsPrintableAscii(text[n])) ++n;
  return n;
}

template <class T>
std::uint64_t Load(const char* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// True when no byte of w lies outside printable ASCII. Otherwise a high bit
// is set: by the byte itself above 0x7F, by 0x7F + 1, or by the borrow of a
// byte below 0x20; a carry or borrow that runs on into the next byte only
// starts from such a byte.
bool AllPrintable(std::uint64_t w) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  return (((w - ' ' * kOnes) | w | (w + kOnes)) & kHighBits) == 0;
}

// Every name is looked at so, eight bytes at a time (a short name as two
// overlapping halves), with no branch for each byte: the soundex batch
// stays about as fast as when names were not read at all.
bool AllPrintableAscii(std::string_view text) {
  const char* p = text.data();
  const std::size_t n = text.size();
  constexpr std::uint64_t kBlanks = 0x2020202020202020u;
  if (n >= 8) {
    bool all = AllPrintable(Load<std::uint64_t>(p + n - 8));
    for (std::size_t i = 0; i + 8 <= n; i += 8) all &= AllPrintable(Load<std::uint64_t>(p + i));
    return all;
  }
  if (n >= 4) return AllPrintable(Load<std::uint32_t>(p) | Load<std::uint32_t>(p + n - 4) << 32);
  if (n >= 2) return AllPrintable(Load<std::uint16_t>(p) | Load<std::uint16_t>(p + n - 2) << 16 | (kBlanks << 32));
  return n == 0 || IsPrintableAscii(p[0]);
}


// The UTF-8 of every code, made once.
struct GlyphBytes {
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
    const GlyphBytes& g = GlyphTable()[static_cast<unsigned char>(text[run])];
    c.out.Put(std::string_view(g.bytes.data(), g.size));
    text.remove_prefix(run + 1);
  }
}

std::string_view NameReader::Read(std::string_view utf8) {
  asTyped_ = AllPrintableAscii(utf8);
  return asTyped_ ? utf8 : Convert(utf8);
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
