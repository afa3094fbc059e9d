// The program object: the toolkit's state and each subsystem's own, put
// together here and nowhere else. A fresh object is a fresh run of the
// program.
#pragma once

#include <type_traits>

#include "dates/date_state.h"
#include "soundex/soundex_state.h"
#include "ui/toolkit.h"

namespace stirps {

struct Program {
  explicit Program(Console& c) : ui(c) {}

  Toolkit ui;
  StartupTables tables;
  DateState dates;
  SoundexState soundex;
};

// The part of the program that a routine's parameter of type Part names.
template <class Part>
Part& PartOf(Program& p) {
  using Plain = std::remove_const_t<Part>;
  if constexpr (std::is_same_v<Plain, Toolkit>) {
    return p.ui;
  } else if constexpr (std::is_same_v<Plain, StartupTables>) {
    return p.tables;
  } else if constexpr (std::is_same_v<Plain, DateState>) {
    return p.dates;
  } else {
    static_assert(std::is_same_v<Plain, SoundexState>, "no such part of the program");
    return p.soundex;
  }
}

// Calls a routine with the parts of the program its parameters name, so a
// routine's signature says what it touches and nothing more is handed over.
template <class... Parts>
void CallWithParts(Program& p, void (*routine)(Parts&...)) {
  routine(PartOf<Parts>(p)...);
}

// The same, as a plain routine of the whole program: what a menu item holds.
template <auto routine>
void BoundRoutine(Program& p) {
  CallWithParts(p, routine);
}

}  // namespace stirps
