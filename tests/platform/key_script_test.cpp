#include <gtest/gtest.h>

#include "platform/key_script.h"

namespace stirps {
namespace {

using Keys = std::vector<int>;

TEST(KeyScript, CharactersNamesAndLineBreaks) {
  EXPECT_EQ(ParseKeyScript("ab<Enter>\n<Up><lt>é"), (Keys{'a', 'b', 13, 0, 72, '<', 130}));
  EXPECT_EQ(ParseKeyScript("<F1><F10><F12><Bksp><Tab><Esc><Del>"),
            (Keys{0, 59, 0, 68, 0, 134, 8, 9, 27, 0, 83}));
}

TEST(KeyScript, ModifiedKeysAndAlt) {
  struct Case {
    const char* script;
    Keys keys;
  } cases[] = {
      {"<Shift-Tab><Centre><Ctrl-Left><Alt-Up><Shift-F1><Ctrl-F12>", {0, 15, 0, 76, 0, 115, 0, 152, 0, 84, 0, 138}},
      {"<Alt-x><Alt-X><Alt-P><Alt-1><Alt-<>", {0, 45, 0, 45, 0, 25, 0, 120, 0, 51}},
      {"<Alt-Enter><Alt-Bksp><Alt-Tab><Unknown>", {0, 28, 0, 14, 0, 165, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseKeyScript(c.script), c.keys) << c.script;
}

// Plain text is read as a terminal's keys are.
TEST(KeyScript, TextAsTheTerminalTypesIt) {
  EXPECT_EQ(ParseKeyScript("1Ø2♪€"), (Keys{'1', 'O' | 0x400, '2', 13 | 0x100, 254}));
}

TEST(KeyScript, PastesAsABracketedPaste) {
  constexpr int kP = 0x300;
  EXPECT_EQ(ParseKeyScript("<Paste>Ab</Paste>c"), (Keys{'A' | kP, 'b' | kP, 'c'}));
  EXPECT_EQ(ParseKeyScript("<Paste>a<lt><Tab>\nb<Enter>c</Paste>"), (Keys{'a' | kP, '<' | kP, '\t' | kP}));
  EXPECT_THROW(ParseKeyScript("<Paste>abc"), KeyScriptError);
  EXPECT_THROW(ParseKeyScript("<Paste><Up></Paste>"), KeyScriptError);
}

TEST(KeyScript, UnknownNameIsNamedInTheError) {
  try {
    ParseKeyScript("a<Bogus>b");
    FAIL();
  } catch (const KeyScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("<Bogus>"), std::string::npos);
  }
  EXPECT_THROW(ParseKeyScript("<Enter"), KeyScriptError);
}

}  // namespace
}  // namespace stirps
