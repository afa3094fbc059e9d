// Code page 437: the one table that turns cell codes into Unicode and back.
// Every text inside the program is a string of these one-byte codes, so a
// text's length is the number of cells it fills.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "text/utf8.h"

namespace stirps {

// The glyph of every code, control codes included (17 is ◄, 25 is ↓).
// Code 0 shows as a blank and 255 as a no-break space.
// clang-format off
inline constexpr std::array<char32_t, 256> kCp437Glyphs = {
    U' ',    U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'\u2302',
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};
// clang-format on

// The code whose glyph is u, or -1. A plain blank is always code 32.
constexpr int UnicodeToCp437(char32_t u) {
  if (u >= 32 && u < 127) return static_cast<int>(u);
  for (int code = 1; code < 256; ++code) {
    if (code >= 32 && code < 127) continue;
    if (kCp437Glyphs[static_cast<std::size_t>(code)] == u) return code;
  }
  return -1;
}

// What a typed character that the code page lacks is kept as (and a
// malformed one too): one visible glyph, ■, that is no letter or digit, so
// that every reading of the entry treats it as a character it does not take.
inline constexpr int kStandInCode = 254;

// What one typed character is stored as: its own code (ASCII is itself,
// its control codes included); a Latin letter with a mark that the page
// lacks as its base letter (Ł as L, Œ as OE: a user without the key would
// have typed those), which the page's own ä, é, ñ never need; anything else
// as the stand-in.
struct TypedCharacter {
  std::array<char, 2> codes{};
  std::size_t size = 0;
  bool folded = false;  // a marked letter stored as its base letter

  std::string_view Codes() const { return {codes.data(), size}; }
};
TypedCharacter ReadTypedCharacterBeyondAscii(char32_t u);
inline TypedCharacter ReadTypedCharacter(char32_t u) {
  if (u >= 0x80) return ReadTypedCharacterBeyondAscii(u);
  return {{static_cast<char>(u)}, 1, false};
}

// What a malformed character is read as: it is stored as the stand-in.
inline constexpr char32_t kMalformedCharacter = U'\uFFFD';

// What a character the decoder has finished, or found malformed, is stored as.
inline TypedCharacter ReadTypedCharacter(const Utf8Step& step) {
  return ReadTypedCharacter(step.kind == Utf8Step::Kind::Character ? step.ch : kMalformedCharacter);
}

// Reads typed UTF-8 as the keyboard takes it, one character at a time:
// onCharacter(u, stored) for each, u being kMalformedCharacter for a
// malformed one (also one cut short at the end); none is dropped.
template <class OnCharacter>
void ReadTypedText(std::string_view utf8, OnCharacter&& onCharacter) {
  Utf8Decoder decoder;
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Step step = decoder.Feed(static_cast<unsigned char>(utf8[i]));
    if (!step.again) ++i;
    if (step.kind == Utf8Step::Kind::More) continue;
    onCharacter(step.kind == Utf8Step::Kind::Character ? step.ch : kMalformedCharacter, ReadTypedCharacter(step));
  }
  if (decoder.Partial()) onCharacter(kMalformedCharacter, ReadTypedCharacter(kMalformedCharacter));
}

// Cell codes to UTF-8 (for output and for reading a screen in tests).
std::string Cp437ToUtf8(std::string_view codes);

// Typed UTF-8 to cell codes, as ReadTypedText reads it.
std::string Utf8ToCp437(std::string_view utf8);

namespace detail {

template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  constexpr Utf8Literal(const char (&s)[N]) {  // NOLINT: implicit on purpose
    for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
  }
};

template <std::size_t N>
struct Cp437Chars {
  std::array<char, N> chars{};
  std::size_t size = 0;
};

// Decodes the literal at compile time; a character outside code page 437
// makes the literal ill-formed, so a typo in a screen text cannot compile.
template <std::size_t N>
consteval Cp437Chars<N> EncodeLiteral(const Utf8Literal<N>& lit) {
  Cp437Chars<N> out;
  Utf8Decoder decoder;
  for (std::size_t i = 0; i + 1 < N; ++i) {  // the last byte is the terminating NUL
    const Utf8Step step = decoder.Feed(static_cast<unsigned char>(lit.bytes[i]));
    if (step.kind == Utf8Step::Kind::Malformed) throw "malformed UTF-8 in a screen text";
    if (step.kind == Utf8Step::Kind::More) continue;
    const int code = UnicodeToCp437(step.ch);
    if (code < 0) throw "character not in code page 437";
    out.chars[out.size++] = static_cast<char>(code);
  }
  if (decoder.Partial()) throw "malformed UTF-8 in a screen text";
  return out;
}

template <Utf8Literal S>
struct Cp437Literal {
  static constexpr auto value = EncodeLiteral(S);
};

}  // namespace detail

// "═ Move Cursor, Press ENTER "_cp is the code page 437 text, made once at
// compile time and kept for the whole run.
template <detail::Utf8Literal S>
constexpr std::string_view operator""_cp() {
  return {detail::Cp437Literal<S>::value.chars.data(), detail::Cp437Literal<S>::value.size};
}

}  // namespace stirps
