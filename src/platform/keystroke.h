// One keystroke, as every reader above the key decoder takes it: what the
// classic PC keyboard gives (one character, or for an extended key the
// character 0 and a scan code), and what a terminal can send that the
// classic keyboard could not, told apart so that no reader mistakes it
// for a key:
//  - literal: a character to be stored as it stands. A typed ♪ has the
//    code of Enter (13) but is text, never the Enter key.
//  - pasted: the character came in a bracketed paste (always literal
//    too). An entry takes it like a typed character; menus and "press any
//    key" waits ignore it, so pasting can never choose or close anything.
//  - folded: a Latin letter with a mark that code page 437 lacks, given
//    as its base letter (Ł as L). Where letters stand for numbers (a
//    Henry number) it is kept as the stand-in instead, so that it is
//    refused rather than read as the letter it looks like.
//  - unnamed: a complete sequence that names no key: a keystroke where any
//    key will do, and nothing anywhere else.
// Whatever else may arrive among the keys (a mouse report, with its cell)
// is a kind of its own, so that each reader says what it makes of it.
#pragma once

#include <cstdint>

namespace stirps {

struct Keystroke {
  enum class Kind : std::uint8_t { Character, Extended, Unnamed };

  // The character an extended key gives before its scan code.
  static constexpr unsigned char kExtendedCode = 0;

  Kind kind = Kind::Character;
  unsigned char code = 0;  // the character (kExtendedCode for an extended key)
  unsigned char scan = 0;  // an extended key's scan code
  // As bits, so that a keystroke is copied as one small word.
  bool literal : 1 = false;
  bool pasted : 1 = false;
  bool folded : 1 = false;

  // A key typed: a character, or a control key by its code.
  static constexpr Keystroke Char(unsigned char c) { return {Kind::Character, c, 0, false, false}; }
  // Text that is no key, though its code may be a control key's.
  static constexpr Keystroke Literal(unsigned char c) { return {Kind::Character, c, 0, true, false}; }
  static constexpr Keystroke Pasted(unsigned char c) { return {Kind::Character, c, 0, true, true}; }
  static constexpr Keystroke Ext(unsigned char scanCode) {
    return {Kind::Extended, kExtendedCode, scanCode, false, false};
  }
  static constexpr Keystroke Unnamed() { return {Kind::Unnamed, 0, 0, false, false}; }

  // The same character, marked folded or not.
  constexpr Keystroke Folded(bool yes) const {
    Keystroke k = *this;
    k.folded = yes;
    return k;
  }

  constexpr bool extended() const { return kind == Kind::Extended; }
  // True for the key that gives character c (Enter for 13), typed; never
  // for text that merely has its code.
  constexpr bool Is(unsigned char c) const { return kind == Kind::Character && !literal && code == c; }

  friend constexpr bool operator==(const Keystroke&, const Keystroke&) = default;
};

}  // namespace stirps
