#include "platform/terminal_traits.h"

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

namespace stirps {

namespace {

// TERM names before their first '-' whose terminals fill erased cells with
// the current background: xterm and everything that calls itself xterm,
// the Linux console, VTE, Konsole, rxvt, ... tmux does too, but its
// capture-pane and copy mode take erased cells for empty ones, whatever
// their colour, so the screen it reports would differ from the one it
// shows: tmux is sent written blanks. GNU screen erases in the default
// colours unless told otherwise, so "screen" is tmux's only when TMUX is set.
constexpr std::array<std::string_view, 11> kBackgroundEraseFamilies = {
    "xterm", "linux", "vte", "gnome", "konsole", "rxvt", "alacritty", "foot", "st", "putty", "wezterm",
};
// Those, and tmux, take CHA and VPA; xterm and tmux take REP.
constexpr std::array<std::string_view, 2> kRepeatFamilies = {"xterm", "tmux"};

bool Set(const char* value) { return value != nullptr && *value != '\0'; }

template <std::size_t N>
bool In(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::string_view n : names) {
    if (n == name) return true;
  }
  return false;
}

}  // namespace

TerminalTraits TraitsFor(const char* noColor, const char* term, const char* colorTerm, const char* tmux) {
  const std::string_view t = term ? term : "";
  std::string_view family = t.substr(0, t.find('-'));
  if (family == "screen" && Set(tmux)) family = "tmux";
  TerminalTraits traits;
  traits.backgroundErase = In(kBackgroundEraseFamilies, family);
  traits.columnMoves = traits.backgroundErase || family == "tmux";
  traits.repeat = In(kRepeatFamilies, family);
  const bool noColourTerminal =
      t.empty() || t == "dumb" || t.rfind("vt1", 0) == 0 || t.rfind("vt2", 0) == 0 || t.rfind("vt52", 0) == 0;
  const std::string_view ct = colorTerm ? colorTerm : "";
  if (Set(noColor) || noColourTerminal) {
    traits.colours = Colours::Mono;
  } else if (ct == "truecolor" || ct == "24bit") {
    traits.colours = Colours::TrueColour;
  } else if (t.find("256color") != std::string_view::npos) {
    traits.colours = Colours::Ansi256;
  }
  return traits;
}

TerminalTraits ModeFromEnvironment() {
  return TraitsFor(std::getenv("NO_COLOR"), std::getenv("TERM"), std::getenv("COLORTERM"), std::getenv("TMUX"));
}

}  // namespace stirps
