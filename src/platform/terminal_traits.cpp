#include "platform/terminal_traits.h"

#include <cstdlib>
#include <string_view>

#include "platform/key_decoder.h"

namespace stirps {

namespace {

// Entries known to say less than their terminal does, where it matters.
struct EntryCorrection {
  std::string_view term;
  bool TerminfoEntry::*capability;
};

// tmux (3.3a, Debian 12) draws REP, though neither of its entries has
// `rep`: in a tmux-256color pane, printf 'A\e[3bZ' shows AAAAZ (checked
// with capture-pane; e2e_tour_screen checks the whole tour's screen in
// tmux), and the tour costs 172,521 B with it, 245,329 B without (tmux has
// no `bce` either, so blanks are written). GNU screen, which tmux users
// also run, ignores REP, and is TERM=screen*: untouched.
constexpr EntryCorrection kEntryCorrections[] = {
    {"tmux", &TerminfoEntry::repeat},
    {"tmux-256color", &TerminfoEntry::repeat},
};

bool Set(const char* value) { return value != nullptr && *value != '\0'; }

bool Dumb(const char* term) { return !Set(term) || std::string_view(term) == "dumb"; }

}  // namespace

std::optional<TerminfoEntry> EntryFor(const char* term) {
  if (Dumb(term)) return std::nullopt;
  std::optional<TerminfoEntry> entry = ReadTerminfo(term);
  if (!entry) return entry;
  for (const EntryCorrection& c : kEntryCorrections) {
    if (c.term == term) entry.value().*c.capability = true;
  }
  return entry;
}

TerminalTraits TraitsFor(const std::optional<TerminfoEntry>& entry, const char* term, const char* noColor,
                         const char* colorTerm) {
  TerminalTraits traits;
  // With no entry, what the terminal does is not known: an unset TERM or
  // dumb is likely no colour terminal, any other name likely is.
  const int colours = entry ? entry->colours : Dumb(term) ? 0 : 8;
  const std::string_view ct = colorTerm ? colorTerm : "";
  if (Set(noColor) || colours < 8) {
    traits.colours = Colours::Mono;
  } else if ((entry && entry->directColour) || ct == "truecolor" || ct == "24bit") {
    traits.colours = Colours::TrueColour;
  } else if (colours >= 256) {
    traits.colours = Colours::Ansi256;
  }
  if (entry) {
    traits.backgroundErase = entry->backgroundErase;
    traits.eraseCharacters = entry->eraseCharacters;
    traits.repeat = entry->repeat;
    traits.columnMoves = entry->columnAddress;
    traits.rowMoves = entry->rowAddress;
    // On the Linux console the mouse is gpm's, which selects and pastes
    // text there; the console passes it on only with gpm running, and
    // never in SGR form.
    traits.mouse = entry->mouse && KeyDialectFor(term) != KeyDialect::LinuxConsole;
  }
  return traits;
}

std::optional<TerminalTraits> TraitsOfThisTerminal(std::string& error) {
  const char* term = std::getenv("TERM");
  const std::optional<TerminfoEntry> entry = EntryFor(term);
  if (entry && !entry->cursorAddress) {
    error = std::string("this terminal (TERM=") + term +
            ") cannot run STIRPS: its terminfo entry gives no ANSI cursor addressing (cup)";
    return std::nullopt;
  }
  return TraitsFor(entry, term, std::getenv("NO_COLOR"), std::getenv("COLORTERM"));
}

TerminalTraits TraitsForTerm(const char* term, const char* noColor, const char* colorTerm) {
  return TraitsFor(EntryFor(term), term, noColor, colorTerm);
}

}  // namespace stirps
