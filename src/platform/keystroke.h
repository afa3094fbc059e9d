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
//  - mouse: a button pressed or a notch of the wheel, with the cell it
//    was done on. It is no key: each reader says what it makes of it (a
//    menu chooses, a wait may end, an entry passes it over).
#pragma once

#include <algorithm>
#include <cstdint>

namespace stirps {

struct Keystroke {
  enum class Kind : std::uint8_t { Character, Extended, Unnamed, Mouse };
  // What the mouse did; a release, motion and other buttons give no keystroke.
  enum class MouseAction : std::uint8_t { LeftClick, RightClick, WheelUp, WheelDown };

  // The character an extended key gives before its scan code.
  static constexpr unsigned char kExtendedCode = 0;
  // The farthest row or column a mouse event can name.
  static constexpr int kFarthestCell = 0xFFFF;

  Kind kind = Kind::Character;
  unsigned char code = 0;  // the character (kExtendedCode for an extended key)
  unsigned char scan = 0;  // an extended key's scan code
  // As bits, so that a keystroke, a mouse event's cell and all, is copied
  // as one word.
  bool literal : 1 = false;
  bool pasted : 1 = false;
  bool folded : 1 = false;
  // Kind::Mouse: what was done (action()), and on which cell, from 1.
  std::uint8_t mouseAction : 2 = 0;
  std::uint16_t row = 0, col = 0;

  // A key typed: a character, or a control key by its code.
  static constexpr Keystroke Char(unsigned char c) { return {Kind::Character, c, 0, false, false}; }
  // Text that is no key, though its code may be a control key's.
  static constexpr Keystroke Literal(unsigned char c) { return {Kind::Character, c, 0, true, false}; }
  static constexpr Keystroke Pasted(unsigned char c) { return {Kind::Character, c, 0, true, true}; }
  static constexpr Keystroke Ext(unsigned char scanCode) {
    return {Kind::Extended, kExtendedCode, scanCode, false, false};
  }
  static constexpr Keystroke Unnamed() { return {Kind::Unnamed, 0, 0, false, false}; }
  static constexpr Keystroke Mouse(MouseAction action, int row, int col) {
    Keystroke k{Kind::Mouse, 0, 0, false, false};
    k.mouseAction = static_cast<std::uint8_t>(action);
    k.row = static_cast<std::uint16_t>(std::clamp(row, 1, kFarthestCell));
    k.col = static_cast<std::uint16_t>(std::clamp(col, 1, kFarthestCell));
    return k;
  }

  // The same character, marked folded or not.
  constexpr Keystroke Folded(bool yes) const {
    Keystroke k = *this;
    k.folded = yes;
    return k;
  }

  constexpr bool extended() const { return kind == Kind::Extended; }
  constexpr MouseAction action() const { return static_cast<MouseAction>(mouseAction); }
  constexpr bool IsMouse(MouseAction a) const { return kind == Kind::Mouse && action() == a; }
  // True for the key that gives character c (Enter for 13), typed; never
  // for text that merely has its code.
  constexpr bool Is(unsigned char c) const { return kind == Kind::Character && !literal && code == c; }

  friend constexpr bool operator==(const Keystroke&, const Keystroke&) = default;
};

static_assert(sizeof(Keystroke) == 8, "a keystroke is copied as one word");

}  // namespace stirps
