// Keystrokes in tests: short names for tables of expected keys, and how a
// failing test shows one.
#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "platform/keystroke.h"

namespace stirps {

inline void PrintTo(const Keystroke& k, std::ostream* os) {
  switch (k.kind) {
    case Keystroke::Kind::Character:
      *os << (k.pasted    ? "pasted "
              : k.literal ? "literal "
                          : "")
          << (k.folded ? "folded " : "") << static_cast<int>(k.code);
      return;
    case Keystroke::Kind::Extended: *os << "extended " << static_cast<int>(k.scan); return;
    case Keystroke::Kind::Unnamed: *os << "unnamed"; return;
    case Keystroke::Kind::Mouse: {
      constexpr const char* kActions[] = {"left click", "right click", "wheel up", "wheel down"};
      *os << kActions[static_cast<int>(k.action())] << " at " << static_cast<int>(k.row) << ","
          << static_cast<int>(k.col);
      return;
    }
  }
}

namespace testing {

using Keys = std::vector<Keystroke>;

inline Keystroke Chr(int code) { return Keystroke::Char(static_cast<unsigned char>(code)); }
inline Keystroke Lit(int code) { return Keystroke::Literal(static_cast<unsigned char>(code)); }
inline Keystroke Pst(int code) { return Keystroke::Pasted(static_cast<unsigned char>(code)); }
inline Keystroke Fld(int code) { return Chr(code).Folded(true); }  // a letter with a mark, as its base letter
inline Keystroke Ext(int scan) { return Keystroke::Ext(static_cast<unsigned char>(scan)); }
inline const Keystroke kUnnamed = Keystroke::Unnamed();

// Each byte as the key typed.
inline Keys Typed(std::string_view codes) {
  Keys keys;
  for (char c : codes) keys.push_back(Chr(static_cast<unsigned char>(c)));
  return keys;
}
// Each byte as pasted.
inline Keys PastedText(std::string_view codes) {
  Keys keys;
  for (char c : codes) keys.push_back(Pst(static_cast<unsigned char>(c)));
  return keys;
}

}  // namespace testing
}  // namespace stirps
