// UTF-8 in and out: the one decoder every part of the program uses, for
// screen texts at compile time, key scripts and the terminal's keys alike.
#pragma once

#include <string>

namespace stirps {

// What one byte of UTF-8 gives.
struct Utf8Step {
  enum class Kind {
    More,       // a character has begun; more bytes are needed
    Character,  // a whole character, in ch
    Malformed,  // the bytes so far are not a character
  };
  Kind kind = Kind::More;
  char32_t ch = 0;
  // For Malformed: the byte that broke the character is not part of it and
  // is to be read again as the start of whatever follows.
  bool again = false;
};

// Decodes byte by byte, so that a character may arrive split over several
// reads. Only well-formed UTF-8 is a character: no overlong forms, no
// surrogates, nothing above U+10FFFF. Each malformed run counts once.
class Utf8Decoder {
 public:
  constexpr Utf8Step Feed(unsigned char b) {
    if (need_ == 0) return Start(b);
    if (b < low_ || b > high_) {
      need_ = 0;
      return {Utf8Step::Kind::Malformed, 0, true};
    }
    ch_ = (ch_ << 6) | (b & 0x3Fu);
    low_ = 0x80;
    high_ = 0xBF;
    if (--need_ > 0) return {};
    return {Utf8Step::Kind::Character, ch_, false};
  }

  // True while a character has begun and not ended.
  constexpr bool Partial() const { return need_ > 0; }
  constexpr void Reset() { need_ = 0; }

 private:
  constexpr Utf8Step Start(unsigned char b) {
    if (b < 0x80) return {Utf8Step::Kind::Character, b, false};
    low_ = 0x80;
    high_ = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
      need_ = 1;
      ch_ = b & 0x1Fu;
    } else if (b >= 0xE0 && b <= 0xEF) {
      need_ = 2;
      ch_ = b & 0x0Fu;
      if (b == 0xE0) low_ = 0xA0;   // shorter forms are overlong
      if (b == 0xED) high_ = 0x9F;  // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
      need_ = 3;
      ch_ = b & 0x07u;
      if (b == 0xF0) low_ = 0x90;
      if (b == 0xF4) high_ = 0x8F;  // above U+10FFFF
    } else {
      return {Utf8Step::Kind::Malformed, 0, false};  // a stray continuation or a byte no character starts with
    }
    return {};
  }

  char32_t ch_ = 0;
  int need_ = 0;
  unsigned char low_ = 0x80, high_ = 0xBF;  // the range the next byte must fall in
};

// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t u);

}  // namespace stirps
