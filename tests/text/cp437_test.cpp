// The code page 437 table: every code survives the trip to UTF-8 and back,
// and the glyphs the screens rely on are the right ones.
#include <gtest/gtest.h>

#include "support/marked_letter_cases.h"
#include "text/cp437.h"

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
  } cases[] = {{17, "◄"},  {25, "↓"},  {179, "│"}, {196, "─"}, {201, "╔"}, {205, "═"},
               {219, "█"}, {225, "ß"}, {130, "é"}, {164, "ñ"}, {96, "`"},  {127, "⌂"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Cp437ToUtf8(std::string(1, static_cast<char>(c.code))), c.utf8) << c.code;
  }
}

TEST(Cp437, LiteralsAreConvertedAtCompileTime) {
  constexpr std::string_view title = "╔═ Move ↓"_cp;
  static_assert(title.size() == 9);
  EXPECT_EQ(title, std::string_view("\xC9\xCD Move \x19", 9));
}

// Typed text keeps every character: a letter with a mark that the page
// lacks as its base letter, anything else it lacks, and what is not UTF-8
// at all, as the stand-in ■.
TEST(Cp437, TypedCharactersOutsideTheCodePage) {
  for (const auto& c : testing::kMarkedLetterCases) {
    EXPECT_EQ(Cp437ToUtf8(Utf8ToCp437(c.typed)), c.stored) << c.typed;
  }
  // clang-format off
  EXPECT_EQ(Utf8ToCp437("Łódź"), "L\xA2" "dz");
  // clang-format on
  EXPECT_TRUE(ReadTypedCharacter(U'Ł').folded);
  EXPECT_FALSE(ReadTypedCharacter(U'ä').folded);
  EXPECT_FALSE(ReadTypedCharacter(U'€').folded);
}

TEST(Cp437, CharactersWithoutABaseLetterBecomeTheStandIn) {
  struct Case {
    std::string utf8, codes;
  } cases[] = {
      // clang-format off
      {"a€b😀c", "a\xFE" "b\xFE" "c"},
      {"§¶•", "\x15\x14\x07"},  // glyphs of control codes keep those codes
      {"x\xC3", "x\xFE"},        // cut short at the end
      {"\x80y\xFFz", "\xFEy\xFEz"},  // stray bytes
      {"\xC3x", "\xFEx"},        // broken by the next character, which is kept
      {"\xE0\x80\x80", "\xFE\xFE\xFE"},  // an overlong form is no character: each byte counts
      {"\xED\xA0\x80", "\xFE\xFE\xFE"},  // nor is a surrogate
      {"\xF4\x90\x80\x80", "\xFE\xFE\xFE\xFE"},  // nor anything past U+10FFFF
      {"\xF0\x9F\x98", "\xFE"},    // the start of a character, cut short, is one
      // clang-format on
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp437(c.utf8), c.codes) << c.utf8;
}

}  // namespace
}  // namespace stirps
