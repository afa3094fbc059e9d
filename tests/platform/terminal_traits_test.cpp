// What the program makes of a terminal: from its real terminfo entry and
// from NO_COLOR and COLORTERM, never from the TERM name alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "known_terminals.h"
#include "platform/terminal_traits.h"
#include "platform/terminfo.h"
#include "support/scoped_variable.h"

namespace stirps {
namespace {

using testing::ScopedVariable;

// Two stages are checked here: looking up a terminfo entry by terminal name, and turning an entry
// plus the NO_COLOR and COLORTERM values into traits. Most tests pass their inputs as arguments;
// the last one sets TERM through scoped variables and lets the program look at its own
// environment. Results for named terminals depend on the terminfo database installed on the
// machine running the tests.
TEST(TerminalTraits, RealEntriesAreReadAsDeclaredAndUsedOnlyForWhatTheyDeclare) {
  for (const KnownTerminal& t : kKnownTerminals) {
    SCOPED_TRACE(t.term);
    const std::optional<TerminfoEntry> read = ReadTerminfo(t.term);
    if (!read) {
      // A missing entry is reported and the loop goes on, so one run names each package still to
      // be installed, and the empty optional is not dereferenced below.
      ADD_FAILURE() << "no terminfo entry for " << t.term << ": install Debian's " << t.package;
      continue;
    }
    EXPECT_EQ(*read, t.declared);
    EXPECT_EQ(TraitsForTerm(t.term), t.traits);
  }
}

TEST(TerminalTraits, NoEntryIsATerminalOfNoKnownFeatures) {
  EXPECT_EQ(ReadTerminfo("no-such-terminal-anywhere"), std::nullopt);
  struct Row {
    const char* term;
    Colours colours;
  };
  const Row rows[] = {
      {"no-such-terminal-anywhere", Colours::Ansi},
      {"dumb", Colours::Mono},  // it has an entry, without cup: taken as none
      {"", Colours::Mono},
      {nullptr, Colours::Mono},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.term ? row.term : "(unset)");
    EXPECT_EQ(EntryFor(row.term), std::nullopt);
    EXPECT_EQ(TraitsForTerm(row.term), (TerminalTraits{row.colours, false, false, false, false, false}));
  }
}

TEST(TerminalTraits, NoColorAndColortermChooseAmongTheEntrysColours) {
  // The entry called none keeps its default colour count; its row expects Mono even with
  // COLORTERM=truecolor.
  TerminfoEntry eight, many, none, direct;
  eight.colours = 8;
  many.colours = 256;
  // The same count as many, so only the directColour flag can account for the different result.
  direct.colours = 256;
  direct.directColour = true;
  struct Row {
    const char* what;
    TerminfoEntry entry;
    const char *noColor, *colorTerm;
    Colours colours;
  };
  // A non-empty NO_COLOR wins over everything else, even direct colour with COLORTERM=truecolor.
  // COLORTERM raises an entry that has colours only for the values truecolor and 24bit: 8 colours
  // with 24bit become TrueColour, while yes leaves 256 as they are.
  const Row rows[] = {
      {"8 colours", eight, nullptr, nullptr, Colours::Ansi},
      {"256 colours", many, nullptr, nullptr, Colours::Ansi256},
      {"RGB or Tc", direct, nullptr, nullptr, Colours::TrueColour},
      {"COLORTERM=truecolor", many, nullptr, "truecolor", Colours::TrueColour},
      {"COLORTERM=24bit on 8", eight, nullptr, "24bit", Colours::TrueColour},
      {"COLORTERM=yes", many, nullptr, "yes", Colours::Ansi256},
      {"NO_COLOR", direct, "1", "truecolor", Colours::Mono},
      {"an empty NO_COLOR is unset", eight, "", nullptr, Colours::Ansi},
      {"no colours in the entry", none, nullptr, "truecolor", Colours::Mono},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(TraitsFor(row.entry, "some-term", row.noColor, row.colorTerm).colours, row.colours) << row.what;
  }
}

TEST(TerminalTraits, ThisTerminalIsItsTermsEntry) {
  {
    // GNU screen started inside tmux: TMUX is still set, and changes nothing.
    const ScopedVariable term("TERM", "screen"), tmux("TMUX", "/tmp/tmux-0/default,1,0");
    std::string error;
    const std::optional<TerminalTraits> traits = TraitsOfThisTerminal(error);
    // This must be an ASSERT, because the lines after it dereference the optional.
    ASSERT_TRUE(traits) << error;
    EXPECT_FALSE(traits->repeat);
    EXPECT_FALSE(traits->backgroundErase);
  }
  {
    // The VT52 places its cursor in a way of its own.
    const ScopedVariable term("TERM", "vt52");
    std::string error;
    EXPECT_EQ(TraitsOfThisTerminal(error), std::nullopt);
    // Only two fragments of the message are pinned, the offending setting and the refusal, so the
    // rest of its wording may change.
    EXPECT_NE(error.find("TERM=vt52"), std::string::npos) << error;
    EXPECT_NE(error.find("cannot run"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace stirps
