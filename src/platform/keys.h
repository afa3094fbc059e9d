// Key codes as the classic PC keyboard gives them: a character's code, or
// the scan code of an extended key (see keystroke.h), and the table of
// the keys that escape sequences name.
#pragma once

#include <array>
#include <string_view>

#include "platform/keystroke.h"

namespace stirps::keys {

inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kLineFeed = 10;
inline constexpr int kEnter = 13;
inline constexpr int kEsc = 27;
inline constexpr int kDelete = 127;  // Ctrl+Backspace

// Scan codes (the character that follows 0).
inline constexpr int kAltBackspace = 14;
inline constexpr int kShiftTab = 15;
inline constexpr int kAltEnter = 28;
inline constexpr int kF1 = 59;  // F1..F10 are 59..68
inline constexpr int kHome = 71;
inline constexpr int kUp = 72;
inline constexpr int kPgUp = 73;
inline constexpr int kLeft = 75;
inline constexpr int kCentre = 76;  // keypad 5 with Num Lock off
inline constexpr int kRight = 77;
inline constexpr int kEnd = 79;
inline constexpr int kDown = 80;
inline constexpr int kPgDn = 81;
inline constexpr int kIns = 82;
inline constexpr int kDel = 83;
inline constexpr int kShiftF1 = 84;  // ..93
inline constexpr int kCtrlF1 = 94;   // ..103
inline constexpr int kAltF1 = 104;   // ..113
inline constexpr int kCtrlLeft = 115;
inline constexpr int kCtrlRight = 116;
inline constexpr int kCtrlEnd = 117;
inline constexpr int kCtrlPgDn = 118;
inline constexpr int kCtrlHome = 119;
inline constexpr int kAlt1 = 120;  // Alt+1..Alt+9, Alt+0, Alt+-, Alt+= are 120..131
inline constexpr int kCtrlPgUp = 132;
inline constexpr int kF11 = 133;
inline constexpr int kF12 = 134;
inline constexpr int kShiftF11 = 135;
inline constexpr int kShiftF12 = 136;
inline constexpr int kCtrlF11 = 137;
inline constexpr int kCtrlF12 = 138;
inline constexpr int kAltF11 = 139;
inline constexpr int kAltF12 = 140;
inline constexpr int kCtrlUp = 141;
inline constexpr int kCtrlCentre = 143;
inline constexpr int kCtrlDown = 145;
inline constexpr int kCtrlIns = 146;
inline constexpr int kCtrlDel = 147;
inline constexpr int kCtrlTab = 148;
inline constexpr int kAltHome = 151;
inline constexpr int kAltUp = 152;
inline constexpr int kAltPgUp = 153;
inline constexpr int kAltLeft = 155;
inline constexpr int kAltRight = 157;
inline constexpr int kAltEnd = 159;
inline constexpr int kAltDown = 160;
inline constexpr int kAltPgDn = 161;
inline constexpr int kAltIns = 162;
inline constexpr int kAltDel = 163;
inline constexpr int kAltTab = 165;

// Short names for the tables below.
inline constexpr auto Chr = Keystroke::Char;
inline constexpr auto Ext = Keystroke::Ext;

// Shift, Alt and Ctrl held with a key. Alt wins over Ctrl, Ctrl over Shift,
// as on the classic keyboard, which has one code for each key and modifier.
enum Modifier : int { kNoModifier = 0, kShift = 1, kAlt = 2, kCtrl = 4 };

// The keys that escape sequences name, with what each gives alone and with
// Shift, Ctrl or Alt. The same table names them in key scripts.
struct KeyForms {
  std::string_view name;
  Keystroke plain, shift, ctrl, alt;
};

// clang-format off
enum class Key : int {
  Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del, Centre, Tab, Enter, Backspace,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

inline constexpr std::array<KeyForms, 26> kKeyForms = {{
    {"Up", Ext(kUp), Ext(kUp), Ext(kCtrlUp), Ext(kAltUp)},
    {"Down", Ext(kDown), Ext(kDown), Ext(kCtrlDown), Ext(kAltDown)},
    {"Left", Ext(kLeft), Ext(kLeft), Ext(kCtrlLeft), Ext(kAltLeft)},
    {"Right", Ext(kRight), Ext(kRight), Ext(kCtrlRight), Ext(kAltRight)},
    {"Home", Ext(kHome), Ext(kHome), Ext(kCtrlHome), Ext(kAltHome)},
    {"End", Ext(kEnd), Ext(kEnd), Ext(kCtrlEnd), Ext(kAltEnd)},
    {"PgUp", Ext(kPgUp), Ext(kPgUp), Ext(kCtrlPgUp), Ext(kAltPgUp)},
    {"PgDn", Ext(kPgDn), Ext(kPgDn), Ext(kCtrlPgDn), Ext(kAltPgDn)},
    {"Ins", Ext(kIns), Ext(kIns), Ext(kCtrlIns), Ext(kAltIns)},
    {"Del", Ext(kDel), Ext(kDel), Ext(kCtrlDel), Ext(kAltDel)},
    {"Centre", Ext(kCentre), Ext(kCentre), Ext(kCtrlCentre), Keystroke::Unnamed()},
    {"Tab", Chr(kTab), Ext(kShiftTab), Ext(kCtrlTab), Ext(kAltTab)},
    {"Enter", Chr(kEnter), Chr(kEnter), Chr(kLineFeed), Ext(kAltEnter)},
    {"Bksp", Chr(kBackspace), Chr(kBackspace), Chr(kDelete), Ext(kAltBackspace)},
    {"F1", Ext(kF1), Ext(kShiftF1), Ext(kCtrlF1), Ext(kAltF1)},
    {"F2", Ext(kF1 + 1), Ext(kShiftF1 + 1), Ext(kCtrlF1 + 1), Ext(kAltF1 + 1)},
    {"F3", Ext(kF1 + 2), Ext(kShiftF1 + 2), Ext(kCtrlF1 + 2), Ext(kAltF1 + 2)},
    {"F4", Ext(kF1 + 3), Ext(kShiftF1 + 3), Ext(kCtrlF1 + 3), Ext(kAltF1 + 3)},
    {"F5", Ext(kF1 + 4), Ext(kShiftF1 + 4), Ext(kCtrlF1 + 4), Ext(kAltF1 + 4)},
    {"F6", Ext(kF1 + 5), Ext(kShiftF1 + 5), Ext(kCtrlF1 + 5), Ext(kAltF1 + 5)},
    {"F7", Ext(kF1 + 6), Ext(kShiftF1 + 6), Ext(kCtrlF1 + 6), Ext(kAltF1 + 6)},
    {"F8", Ext(kF1 + 7), Ext(kShiftF1 + 7), Ext(kCtrlF1 + 7), Ext(kAltF1 + 7)},
    {"F9", Ext(kF1 + 8), Ext(kShiftF1 + 8), Ext(kCtrlF1 + 8), Ext(kAltF1 + 8)},
    {"F10", Ext(kF1 + 9), Ext(kShiftF1 + 9), Ext(kCtrlF1 + 9), Ext(kAltF1 + 9)},
    {"F11", Ext(kF11), Ext(kShiftF11), Ext(kCtrlF11), Ext(kAltF11)},
    {"F12", Ext(kF12), Ext(kShiftF12), Ext(kCtrlF12), Ext(kAltF12)},
}};

// The keystroke a key gives with the modifiers held.
constexpr Keystroke StrokeOf(Key key, int modifiers) {
  const KeyForms& k = kKeyForms[static_cast<std::size_t>(key)];
  if (modifiers & kAlt) return k.alt;
  if (modifiers & kCtrl) return k.ctrl;
  if (modifiers & kShift) return k.shift;
  return k.plain;
}

// The keys of the main block that Alt turns into extended keys: the
// character each types alone and with Shift, and its scan code. Alt+Space
// stays a blank, as on the classic keyboard.
struct AltKey {
  char plain, shifted;
  int scan;
};

inline constexpr std::array<AltKey, 47> kAltKeys = {{
    // clang-format off
    {'1', '!', kAlt1},     {'2', '@', kAlt1 + 1}, {'3', '#', kAlt1 + 2}, {'4', '$', kAlt1 + 3},
    {'5', '%', kAlt1 + 4}, {'6', '^', kAlt1 + 5}, {'7', '&', kAlt1 + 6}, {'8', '*', kAlt1 + 7},
    {'9', '(', kAlt1 + 8}, {'0', ')', kAlt1 + 9}, {'-', '_', kAlt1 + 10}, {'=', '+', kAlt1 + 11},
    {'q', 'Q', 16},        {'w', 'W', 17},        {'e', 'E', 18},        {'r', 'R', 19},
    {'t', 'T', 20},        {'y', 'Y', 21},        {'u', 'U', 22},        {'i', 'I', 23},
    {'o', 'O', 24},        {'p', 'P', 25},        {'[', '{', 26},        {']', '}', 27},
    {'a', 'A', 30},        {'s', 'S', 31},        {'d', 'D', 32},        {'f', 'F', 33},
    {'g', 'G', 34},        {'h', 'H', 35},        {'j', 'J', 36},        {'k', 'K', 37},
    {'l', 'L', 38},        {';', ':', 39},        {'\'', '"', 40},       {'`', '~', 41},
    {'\\', '|', 43},       {'z', 'Z', 44},        {'x', 'X', 45},        {'c', 'C', 46},
    {'v', 'V', 47},        {'b', 'B', 48},        {'n', 'N', 49},        {'m', 'M', 50},
    {',', '<', 51},        {'.', '>', 52},        {'/', '?', 53},
    // clang-format on
}};

// The keystroke of Alt with a printable ASCII character.
constexpr Keystroke AltStroke(char c) {
  for (const AltKey& k : kAltKeys) {
    if (k.plain == c || k.shifted == c) return Ext(k.scan);
  }
  return Chr(c);  // the blank
}

// True for every scan code an extended key can carry.
constexpr bool IsScanCode(unsigned char scan) {
  for (const KeyForms& k : kKeyForms) {
    for (const Keystroke& stroke : {k.plain, k.shift, k.ctrl, k.alt}) {
      if (stroke == Ext(scan)) return true;
    }
  }
  for (const AltKey& k : kAltKeys) {
    if (k.scan == scan) return true;
  }
  return false;
}

}  // namespace stirps::keys
