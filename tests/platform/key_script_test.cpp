/*
 * Checks that ParseKeyScript turns a written script into the keystrokes a terminal would have
 * given. Plain characters stand for themselves and names in angle brackets for keys, pastes and
 * mouse events. Each test compares the whole result with a hand-built list, so a stray or missing
 * keystroke fails too. Malformed scripts must throw KeyScriptError.
 */
#include <gtest/gtest.h>

#include "platform/key_script.h"
#include "support/keystrokes.h"

namespace stirps {
namespace {

using testing::Chr;
using testing::Ext;
using testing::Fld;
using testing::Keys;
using testing::Lit;
using testing::Pst;

TEST(KeyScript, CharactersNamesAndLineBreaks) {
  // The raw newline after <Enter> adds no keystroke; <lt> is how a script writes a literal '<'.
  EXPECT_EQ(ParseKeyScript("ab<Enter>\n<Up><lt>é"), (Keys{Chr('a'), Chr('b'), Chr(13), Ext(72), Chr('<'), Chr(130)}));
  EXPECT_EQ(ParseKeyScript("<F1><F10><F12><Bksp><Tab><Esc><Del>"),
            (Keys{Ext(59), Ext(68), Ext(134), Chr(8), Chr(9), Chr(27), Ext(83)}));
}

// Alt ignores case, and a shifted character takes its key's code: '<' shares the comma key, 44 + 7
// = 51. Alt-Centre has no classic code, so it gives the unnamed keystroke.
TEST(KeyScript, ModifiedKeysAndAlt) {
  struct Case {
    const char* script;
    Keys keys;
  } cases[] = {
      {"<Shift-Tab><Centre><Ctrl-Left><Alt-Up><Shift-F1><Ctrl-F12>",
       {Ext(15), Ext(76), Ext(115), Ext(152), Ext(84), Ext(138)}},
      {"<Alt-x><Alt-X><Alt-P><Alt-1><Alt-<>", {Ext(45), Ext(45), Ext(25), Ext(120), Ext(51)}},
      {"<Alt-Enter><Alt-Bksp><Alt-Tab><Unknown><Alt-Centre>",
       {Ext(28), Ext(14), Ext(165), testing::kUnnamed, testing::kUnnamed}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseKeyScript(c.script), c.keys) << c.script;
}

// Plain text is read as a terminal's keys are.
TEST(KeyScript, TextAsTheTerminalTypesIt) {
  EXPECT_EQ(ParseKeyScript("1Ø2♪€"), (Keys{Chr('1'), Fld('O'), Chr('2'), Lit(13), Chr(254)}));
}

TEST(KeyScript, PastesAsABracketedPaste) {
  EXPECT_EQ(ParseKeyScript("<Paste>Ab</Paste>c"), (Keys{Pst('A'), Pst('b'), Chr('c')}));
  // Inside a paste a raw newline does count: it ends the kept text, so b, Enter and c vanish.
  EXPECT_EQ(ParseKeyScript("<Paste>a<lt><Tab>\nb<Enter>c</Paste>"), (Keys{Pst('a'), Pst('<'), Pst('\t')}));
  EXPECT_THROW(ParseKeyScript("<Paste>abc"), KeyScriptError);
  EXPECT_THROW(ParseKeyScript("<Paste><Up></Paste>"), KeyScriptError);
}

TEST(KeyScript, TheMouseAsATerminalReportsIt) {
  using Action = Keystroke::MouseAction;
  // Row comes before column; a wheel name without a position means 1,1.
  EXPECT_EQ(ParseKeyScript("<Click 5,10><RightClick 25,80><WheelUp><WheelDown 12,40>x"),
            (Keys{Keystroke::Mouse(Action::LeftClick, 5, 10), Keystroke::Mouse(Action::RightClick, 25, 80),
                  Keystroke::Mouse(Action::WheelUp, 1, 1), Keystroke::Mouse(Action::WheelDown, 12, 40), Chr('x')}));
  for (const char* bad : {"<Click>", "<Click 5>", "<Click 0,5>", "<Click 5,x>", "<RightClick 5,10,1>"}) {
    EXPECT_THROW(ParseKeyScript(bad), KeyScriptError) << bad;
  }
}

TEST(KeyScript, UnknownNameIsNamedInTheError) {
  try {
    ParseKeyScript("a<Bogus>b");
    // Reached only if nothing was thrown, which would otherwise pass unnoticed.
    FAIL();
  } catch (const KeyScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("<Bogus>"), std::string::npos);
  }
  EXPECT_THROW(ParseKeyScript("<Enter"), KeyScriptError);
}

}  // namespace
}  // namespace stirps
