// Raw terminal bytes to classic key codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_decoder.h"

namespace stirps {
namespace {

std::vector<int> Decode(const std::string& bytes, bool pauseAfter = true) {
  KeyDecoder d;
  for (char c : bytes) d.Feed(static_cast<unsigned char>(c));
  if (pauseAfter) d.Expire();
  std::vector<int> keys;
  while (d.HasKey()) keys.push_back(d.PopKey());
  return keys;
}

using Keys = std::vector<int>;

TEST(KeyDecoder, SequencesOfTheCommonTerminals) {
  struct Case {
    const char* name;
    std::string bytes;
    Keys keys;
  } cases[] = {
      {"CSI up", "\x1b[A", {0, 72}},
      {"SS3 down", "\x1bOB", {0, 80}},
      {"CSI right", "\x1b[C", {0, 77}},
      {"SS3 left", "\x1bOD", {0, 75}},
      {"xterm home", "\x1b[H", {0, 71}},
      {"vt220 home", "\x1b[1~", {0, 71}},
      {"rxvt end", "\x1b[8~", {0, 79}},
      {"SS3 end", "\x1bOF", {0, 79}},
      {"page up", "\x1b[5~", {0, 73}},
      {"page down", "\x1b[6~", {0, 81}},
      {"insert", "\x1b[2~", {0, 82}},
      {"delete", "\x1b[3~", {0, 83}},
      {"xterm F1", "\x1bOP", {0, 59}},
      {"vt220 F5", "\x1b[15~", {0, 63}},
      {"F10", "\x1b[21~", {0, 68}},
      {"F12", "\x1b[24~", {0, 134}},
      {"linux console F2", "\x1b[[B", {0, 60}},
      {"ctrl-up with modifier", "\x1b[1;5A", {0, 72}},
      {"keypad digit in application mode", "\x1bOp", {'0'}},
      {"keypad enter in application mode", "\x1bOM", {13}},
      {"keypad plus", "\x1bOk", {'+'}},
  };
  for (const auto& c : cases) EXPECT_EQ(Decode(c.bytes), c.keys) << c.name;
}

TEST(KeyDecoder, PlainKeys) {
  EXPECT_EQ(Decode("aZ5 ~"), (Keys{'a', 'Z', '5', ' ', '~'}));
  EXPECT_EQ(Decode("\x7f\x08"), (Keys{8, 8}));   // Backspace either way
  EXPECT_EQ(Decode("\r\n"), (Keys{13, 13}));     // Enter either way
  EXPECT_EQ(Decode(std::string("a\0b", 3)), (Keys{'a', 'b'}));  // NUL would fake an extended key
  EXPECT_EQ(Decode("\x03\t"), (Keys{3, 9}));     // control keys pass; entries decide
}

TEST(KeyDecoder, Utf8BecomesCodePage437) {
  EXPECT_EQ(Decode("é ß ñ"), (Keys{130, ' ', 225, ' ', 164}));
  EXPECT_EQ(Decode("a€b"), (Keys{'a', 'b'}));   // not in the code page
  EXPECT_EQ(Decode("☺x"), (Keys{'x'}));          // the glyph of a control code
  EXPECT_EQ(Decode("\xC3x"), (Keys{'x'}));        // broken character
}

TEST(KeyDecoder, UnknownSequencesAreSwallowedWhole) {
  EXPECT_EQ(Decode("\x1b[200~abc\x1b[201~"), (Keys{'a', 'b', 'c'}));  // bracketed paste marks
  EXPECT_EQ(Decode("\x1b[?1;2cq"), (Keys{'q'}));                    // a device report
  EXPECT_EQ(Decode("\x1b[<0;10;5Mq"), (Keys{'q'}));                 // a mouse report
  EXPECT_EQ(Decode("\x1b[99~q"), (Keys{'q'}));
  EXPECT_EQ(Decode("\x1bOzq"), (Keys{'q'}));
  EXPECT_EQ(Decode("\x1b[12;5Rq"), (Keys{'q'}));  // a cursor report is not F3
}

TEST(KeyDecoder, EscAloneNeedsThePause) {
  KeyDecoder d;
  d.Feed(0x1b);
  EXPECT_TRUE(d.Pending());
  EXPECT_FALSE(d.HasKey());
  d.Expire();
  ASSERT_TRUE(d.HasKey());
  EXPECT_EQ(d.PopKey(), 27);
  EXPECT_FALSE(d.Pending());

  EXPECT_EQ(Decode("\x1b\x1b"), (Keys{27, 27}));
  EXPECT_EQ(Decode("\x1bx"), (Keys{27, 'x'}));
  EXPECT_EQ(Decode("\x1b["), Keys{});        // a partial sequence is dropped after the pause
  EXPECT_EQ(Decode("\x1b[1;"), Keys{});
}

}  // namespace
}  // namespace stirps
