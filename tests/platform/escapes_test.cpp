// The escape vocabulary, byte for byte: the sequences as ECMA-48 and the
// DEC manuals spell them, with the default parameter 1 left out.
#include <gtest/gtest.h>

#include <string>

#include "platform/escapes.h"

namespace stirps {
namespace {

// A parameter of 1 is dropped because the terminal assumes it: moving down by 1 sends no number,
// and row 25, column 1 sends only the row. The 0 that resets the rendition is still written out.
TEST(Escapes, SpellEachSequence) {
  using esc::DECMode;
  struct Row {
    const char* what;
    std::string sent, expected;
  };
  // Clearing homes the cursor first, since erasing the screen does not move it. The mode rows
  // differ only in the last letter, h to set and l to reset, and the keypad sequence has no
  // bracket after ESC.
  const Row rows[] = {
      {"CUP", esc::CursorTo(12, 30), "\x1b[12;30H"},
      {"CUP to column 1", esc::CursorTo(25, 1), "\x1b[25H"},
      {"CUU", esc::CursorUp(4), "\x1b[4A"},
      {"CUD by 1", esc::CursorDown(1), "\x1b[B"},
      {"CUF", esc::CursorForward(17), "\x1b[17C"},
      {"CUB", esc::CursorBack(9), "\x1b[9D"},
      {"CHA", esc::CursorColumn(80), "\x1b[80G"},
      {"CHA to column 1", esc::CursorColumn(1), "\x1b[G"},
      {"VPA", esc::CursorRow(25), "\x1b[25d"},
      {"ECH", esc::EraseCharacters(30), "\x1b[30X"},
      {"EL", esc::EraseToLineEnd(), "\x1b[K"},
      {"ED", esc::EraseToScreenEnd(), "\x1b[J"},
      {"clear", esc::ClearScreen(), "\x1b[H\x1b[2J"},
      {"REP", esc::RepeatCharacter(79), "\x1b[79b"},
      {"SGR", esc::Rendition("0;97;44"), "\x1b[0;97;44m"},
      {"SGR 0", esc::DefaultRendition(), "\x1b[0m"},
      {"cursor shown", esc::SetMode(DECMode::CursorShown), "\x1b[?25h"},
      {"cursor hidden", esc::ResetMode(DECMode::CursorShown), "\x1b[?25l"},
      {"no line wrap", esc::ResetMode(DECMode::LineWrap), "\x1b[?7l"},
      {"bracketed paste", esc::SetMode(DECMode::BracketedPaste), "\x1b[?2004h"},
      {"keypad numeric", esc::KeypadNumeric(), "\x1b>"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.sent, row.expected) << row.what;
}

// The separator goes in front of a parameter only when the string already holds one: 38 gives
// "38", then 5 gives "38;5". No semicolon may lead or trail, as an empty parameter would count as
// a default.
TEST(Escapes, ParametersGoOneAfterAnother) {
  std::string params;
  for (const int n : {38, 5, 130}) esc::AppendParameter(params, n);
  EXPECT_EQ(params, "38;5;130");
}

}  // namespace
}  // namespace stirps
