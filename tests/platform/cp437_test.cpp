// The code page 437 table: every code survives the trip to UTF-8 and back,
// and the glyphs the screens rely on are the right ones.
#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace stirps {
namespace {

TEST(Cp437, EveryCodeRoundTripsThroughUtf8) {
  for (int code = 1; code < 256; ++code) {
    const std::string one(1, static_cast<char>(code));
    EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(one)), one) << "code " << code;
  }
  // Code 0 shows as a blank, which reads back as the ordinary blank.
  EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(std::string(1, '\0'))), " ");
}

TEST(Cp437, GlyphsUsedOnScreens) {
  struct Case {
    int code;
    const char* utf8;
  } cases[] = {{17, "◄"}, {25, "↓"}, {179, "│"}, {196, "─"}, {201, "╔"}, {205, "═"},
               {219, "█"}, {225, "ß"}, {130, "é"}, {164, "ñ"}, {96, "`"}, {127, "⌂"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Cp437ToUtf8(std::string(1, static_cast<char>(c.code))), c.utf8) << c.code;
  }
}

TEST(Cp437, LiteralsAreConvertedAtCompileTime) {
  constexpr std::string_view title = "╔═ Move ↓"_cp;
  static_assert(title.size() == 9);
  EXPECT_EQ(title, std::string_view("\xC9\xCD Move \x19", 9));
}

TEST(Cp437, CharactersOutsideTheCodePageAndBrokenBytesAreDropped) {
  EXPECT_EQ(Utf8ToCp437("a€b😀c"), "abc");
  EXPECT_EQ(Utf8ToCp437("x\xC3"), "x");       // cut short at the end
  EXPECT_EQ(Utf8ToCp437("\x80y\xFFz"), "yz");  // stray bytes
}

}  // namespace
}  // namespace stirps
