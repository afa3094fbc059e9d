// Names on the command line are read as the screen reads a typed entry:
// UTF-8 turned into code page 437, a Latin letter with a mark that the page
// lacks as its base letter, any other character it lacks as the stand-in.
// They are written back as the screen shows them, each code as its glyph,
// so that a tab or a line break inside a name (○, ◙) never splits a line
// or a field of the output.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "cli/command_context.h"

namespace stirps {

// Code page 437 text as UTF-8, on standard output.
void PutShown(CommandContext& c, std::string_view text);

namespace name_text_detail {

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
inline bool AllPrintable(std::uint64_t w) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  return (((w - ' ' * kOnes) | w | (w + kOnes)) & kHighBits) == 0;
}

// Every name is looked at so, eight bytes at a time (a short name as two
// overlapping halves, or one half and blanks), with no branch for each byte
// and inlined into the batch: the soundex batch stays nearly as fast as
// when names were passed on unread.
inline bool AllPrintableAscii(std::string_view text) {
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
  return n == 0 || AllPrintable(static_cast<unsigned char>(p[0]) | (kBlanks << 8));
}

}  // namespace name_text_detail

// Reads names one after another, reusing its memory.
class NameReader {
 public:
  // The name in code page 437, valid until the next call. Printable ASCII,
  // nearly every name, is already its own reading and is not copied.
  std::string_view Read(std::string_view utf8) {
    asTyped_ = name_text_detail::AllPrintableAscii(utf8);
    return asTyped_ ? utf8 : Convert(utf8);
  }

  // Part of the name last read, as UTF-8 on standard output.
  void PutShown(CommandContext& c, std::string_view part) const;

 private:
  [[gnu::noinline]] std::string_view Convert(std::string_view utf8);  // kept out of the common path

  std::string buffer_;
  bool asTyped_ = false;  // the name was printable ASCII, shown as it came
};

}  // namespace stirps
