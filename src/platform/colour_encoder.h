// How the screen's attribute bytes are said to a terminal (SGR) and how
// they look there, for the colours it takes: the sixteen ANSI colours, the
// same with brown from the 256-colour cube, the exact palette in 24-bit
// colour, or no colour at all.
#pragma once

#include <string>

#include "platform/palette.h"
#include "platform/screen_image.h"
#include "platform/terminal_traits.h"

namespace stirps {

class ColourEncoder {
 public:
  explicit ColourEncoder(Colours colours) : colours_(colours) {}
  Colours colours() const { return colours_; }

  // The SGR sequence that sets attr from whatever the terminal had: a
  // reset, then attr.
  std::string Sequence(int attr) const;
  // The SGR sequence that takes the terminal from attr `from` to `to`
  // with only what changes; "" when nothing shows differently.
  std::string Change(int from, int to) const;

  // Alike for two attributes exactly when blanks in them look alike:
  // their background and blink, or on a monochrome terminal their reverse
  // video and blink. (Inline: the renderer asks for every cell it looks at.)
  int BlankLook(int attr) const {
    const int look = colours_ == Colours::Mono ? int{Reversed(attr)} : BackgroundOf(attr);
    return look | (Blinks(attr) ? 8 : 0);
  }
  bool LooksSame(int a, int b) const {
    if (((a ^ b) & kBlinkBit) != 0) return false;
    return colours_ == Colours::Mono ? Reversed(a) == Reversed(b) : BackgroundOf(a) == BackgroundOf(b);
  }
  // Whether erasing with attr set makes a blank that looks as attr does.
  // Erased cells take the current background where the terminal erases in
  // colour, else its own colours; never reverse video or blink.
  bool Erasable(int attr, bool backgroundErase) const {
    if (Blinks(attr)) return false;
    return colours_ == Colours::Mono ? !Reversed(attr) : backgroundErase;
  }
  // Whether every erase leaves cells in the terminal's own colours,
  // whatever attribute is set: so where no background colour is ever sent.
  bool ErasesInOwnColours() const { return colours_ == Colours::Mono; }

  // The cell as this terminal is to show it. A monochrome terminal has no
  // black to draw a full block in: that darkest of cells is a blank in the
  // terminal's own colours there, never bright or reverse video.
  Cell Shown(const Cell& cell) const;
  // Whether Shown changes any cell at all.
  bool ChangesCells() const { return colours_ == Colours::Mono; }

 private:
  // Monochrome shows light backgrounds (all but black and blue) in
  // reverse video.
  static bool Reversed(int attr) {
    const int bg = BackgroundOf(attr);
    return bg != kBlack && bg != kBlue;
  }
  // What an attribute means there: reverse video, bold for bright text,
  // blink.
  struct MonoLook {
    bool reverse, bold, blink;
  };
  static MonoLook MonoOf(int attr);
  // The parameters that take the terminal from `from` (-1: just reset) to
  // `to`, appended to params.
  void AppendChange(std::string& params, int from, int to) const;
  void AppendColour(std::string& params, bool background, int colour) const;

  Colours colours_;
};

}  // namespace stirps
