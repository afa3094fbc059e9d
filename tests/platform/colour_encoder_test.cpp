// The colour encoder: the SGR for each attribute on each kind of colour
// terminal, and how blanks look there.
#include <gtest/gtest.h>

#include <string>

#include "platform/colour_encoder.h"

namespace stirps {
namespace {

// A full sequence opens with 0, which clears whatever was set before, so its result does not
// depend on the terminal's earlier state. The attribute's low four bits are the foreground, the
// next three the background and the top bit blink. Colour numbers are not SGR numbers: 0x34 has
// foreground 4 and background 3, yet gives 31 for red and 46 for cyan.
TEST(ColourEncoder, SaysEachAttributeInTheTerminalsColours) {
  struct Row {
    Colours colours;
    int attr;
    const char* what;
    std::string expected;
  };
  // The monochrome rows carry no colour parameters. Foreground bit 0x08 turns into 1 (bold), and
  // the background decides reverse video: 4 and 7 give 7, while 0 and 1 stay plain.
  const Row rows[] = {
      {Colours::Ansi, 0x1F, "white on blue", "\x1b[0;97;44m"},
      {Colours::Ansi, 0x07, "light grey on black", "\x1b[0;37;40m"},
      {Colours::Ansi, 0x6F, "white on brown: ANSI yellow", "\x1b[0;97;43m"},
      {Colours::Ansi, 0x6E | 0x80, "blinking yellow on brown", "\x1b[0;93;43;5m"},
      {Colours::Ansi, 0x34, "red on cyan", "\x1b[0;31;46m"},
      {Colours::Ansi256, 0x6F, "white on brown", "\x1b[0;97;48;5;130m"},
      {Colours::Ansi256, 0x16, "brown on blue", "\x1b[0;38;5;130;44m"},
      {Colours::Ansi256, 0x0E, "yellow is bright yellow", "\x1b[0;93;40m"},
      {Colours::TrueColour, 0x16, "brown on blue", "\x1b[0;38;2;170;85;0;48;2;0;0;170m"},
      {Colours::TrueColour, 0x5D, "light magenta on magenta", "\x1b[0;38;2;255;85;255;48;2;170;0;170m"},
      {Colours::Mono, 0x1F, "white on blue: plain, bright", "\x1b[0;1m"},
      {Colours::Mono, 0x70, "the bar: reverse", "\x1b[0;7m"},
      {Colours::Mono, 0x4F, "the panel: reverse, bright", "\x1b[0;1;7m"},
      {Colours::Mono, 0x07, "light grey on black: plain", "\x1b[0m"},
      {Colours::Mono, 0x9E, "blinking yellow on blue", "\x1b[0;1;5m"},
  };
  for (const Row& row : rows) EXPECT_EQ(ColourEncoder(row.colours).Sequence(row.attr), row.expected) << row.what;
}

// A change has no leading 0, so it holds only if the terminal really is in the `from` state;
// whatever it leaves out stays in force. From 0x9F to 0x70 the foreground, background and blink
// all differ, giving 30, 47 and 25 (blink off).
TEST(ColourEncoder, AChangeSaysOnlyWhatChanges) {
  struct Row {
    Colours colours;
    int from, to;
    const char* what;
    std::string expected;
  };
  // Two different attributes may need no bytes at all: on a monochrome terminal 0x1F and 0x1E are
  // both bright and plain, so the expected change is empty.
  const Row rows[] = {
      {Colours::Ansi, 0x1F, 0x1E, "foreground", "\x1b[93m"},
      {Colours::Ansi, 0x1F, 0x4F, "background", "\x1b[41m"},
      {Colours::Ansi, 0x1F, 0x1F | 0x80, "blink on", "\x1b[5m"},
      {Colours::Ansi, 0x9F, 0x70, "all three", "\x1b[30;47;25m"},
      {Colours::Ansi256, 0x1F, 0x6F, "to a brown background", "\x1b[48;5;130m"},
      {Colours::Mono, 0x1F, 0x1E, "bright to bright", ""},
      {Colours::Mono, 0x1F, 0x17, "bright to plain", "\x1b[22m"},
      {Colours::Mono, 0x17, 0x70, "to reverse", "\x1b[7m"},
      {Colours::Mono, 0x4F, 0x1F, "out of reverse", "\x1b[27m"},
  };
  for (const Row& row : rows) EXPECT_EQ(ColourEncoder(row.colours).Change(row.from, row.to), row.expected) << row.what;
}

TEST(ColourEncoder, BlanksLookAlikeByBackgroundOrReverseVideo) {
  const ColourEncoder colour(Colours::Ansi), mono(Colours::Mono);
  EXPECT_TRUE(colour.LooksSame(0x1F, 0x10));   // blue blanks, whatever the foreground
  EXPECT_FALSE(colour.LooksSame(0x1F, 0x0F));  // blue, black
  EXPECT_FALSE(colour.LooksSame(0x1F, 0x9F));  // blink
  EXPECT_TRUE(mono.LooksSame(0x1F, 0x07));     // blue and black: both plain
  EXPECT_FALSE(mono.LooksSame(0x1F, 0x70));    // plain, reverse
  EXPECT_TRUE(mono.LooksSame(0x4F, 0x70));     // red and grey: both reverse
}

// The second argument tells whether erased cells take the current background. Without that, only a
// blank that already looks like the terminal's own can be erased.
TEST(ColourEncoder, ErasingMakesOnlyBlanksItCanShow) {
  const ColourEncoder colour(Colours::Ansi256), mono(Colours::Mono);
  EXPECT_TRUE(colour.Erasable(0x1F, true));
  EXPECT_FALSE(colour.Erasable(0x1F, false));  // the terminal's own colours are no blue
  EXPECT_FALSE(colour.Erasable(0x9F, true));   // erased cells never blink
  EXPECT_TRUE(mono.Erasable(0x1F, false));     // plain is the terminal's own look
  EXPECT_FALSE(mono.Erasable(0x70, true));     // never reverse video
  EXPECT_FALSE(colour.ErasesInOwnColours());
  EXPECT_TRUE(mono.ErasesInOwnColours());
}

// Monochrome sequences name no colour, so a block meant to be black would light up in the
// terminal's own foreground. The foreground nibble decides: 0x10 has 0 and becomes a blank, 0x1E
// has 14 and stays a block.
TEST(ColourEncoder, OnlyAMonochromeTerminalShowsABlackFullBlockAsABlank) {
  const Cell shadow{219, 0x10}, block{219, 0x1E};
  EXPECT_EQ(ColourEncoder(Colours::Mono).Shown(shadow), (Cell{' ', 0x00}));
  EXPECT_EQ(ColourEncoder(Colours::Mono).Shown(block), block);
  EXPECT_EQ(ColourEncoder(Colours::Ansi).Shown(shadow), shadow);
}

}  // namespace
}  // namespace stirps
