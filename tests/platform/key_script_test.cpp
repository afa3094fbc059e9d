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
