// Raw terminal bytes to keystrokes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_decoder.h"
#include "support/keystrokes.h"

namespace stirps {
namespace {

using testing::Chr;
using testing::Fld;
using testing::Keys;
using testing::kUnnamed;
using testing::Lit;
using testing::PastedText;
using testing::Pst;
using testing::Typed;

Keys Drain(KeyDecoder& d) {
  Keys keys;
  while (d.HasKey()) keys.push_back(d.PopKey());
  return keys;
}

// The bytes as one burst, then the Esc pause.
Keys Decode(const std::string& bytes, KeyDialect dialect = KeyDialect::Common) {
  KeyDecoder d(dialect);
  for (char c : bytes) d.Feed(static_cast<unsigned char>(c));
  d.Expire();
  return Drain(d);
}

constexpr int kNoClassicKey = -1;  // in a table of scan codes: the form names no key

Keys Ext(int scan) { return {scan == kNoClassicKey ? kUnnamed : testing::Ext(scan)}; }

struct Case {
  const char* what;
  std::string bytes;
  Keys keys;
};

template <std::size_t N>
void ExpectDecoded(const Case (&cases)[N]) {
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.keys) << c.what;
}

std::string Csi(const std::string& params, char final) { return "\x1b[" + params + final; }

// The classic codes of one key: alone and with Shift, Ctrl and Alt.
struct Forms {
  const char* name;
  int plain, shift, ctrl, alt;
};

// What xterm's modifier parameter m gives: Alt (or Meta) wins over Ctrl,
// Ctrl over Shift.
int WithModifier(const Forms& k, int m) {
  const int bits = m - 1;
  if (bits & (2 | 8)) return k.alt;
  if (bits & 4) return k.ctrl;
  if (bits & 1) return k.shift;
  return k.plain;
}

// Letter forms: ESC [ X in xterm's normal cursor mode, ESC O X in its
// application mode, ESC [ 1 ; m X with modifiers.
TEST(KeyDecoder, LetterFormsInBothCursorModesWithEveryModifier) {
  struct Row {
    char final;
    Forms key;
  } rows[] = {
      {'A', {"Up", 72, 72, 141, 152}},
      {'B', {"Down", 80, 80, 145, 160}},
      {'C', {"Right", 77, 77, 116, 157}},
      {'D', {"Left", 75, 75, 115, 155}},
      {'H', {"Home", 71, 71, 119, 151}},
      {'F', {"End", 79, 79, 117, 159}},
      {'E', {"keypad 5", 76, 76, 143, kNoClassicKey}},
      {'P', {"F1", 59, 84, 94, 104}},
      {'Q', {"F2", 60, 85, 95, 105}},
      {'R', {"F3", 61, 86, 96, 106}},
      {'S', {"F4", 62, 87, 97, 107}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key.name);
    EXPECT_EQ(Decode(Csi("", r.final)), Ext(r.key.plain));
    EXPECT_EQ(Decode(std::string("\x1bO") + r.final), Ext(r.key.plain));
    for (int m = 1; m <= 16; ++m) {
      EXPECT_EQ(Decode(Csi("1;" + std::to_string(m), r.final)), Ext(WithModifier(r.key, m))) << "m=" << m;
    }
    // Older xterms: the modifier alone, after ESC [ or ESC O.
    EXPECT_EQ(Decode(Csi("5", r.final)), Ext(r.key.ctrl));
    EXPECT_EQ(Decode(std::string("\x1bO2") + r.final), Ext(r.key.shift));
  }
}

// "~" forms: VT220 and xterm ESC [ n ~ and ESC [ n ; m ~, and rxvt's
// ESC [ n $ (Shift), ^ (Ctrl) and @ (Ctrl+Shift).
TEST(KeyDecoder, TildeFormsWithEveryModifier) {
  struct Row {
    int n;
    Forms key;
  } rows[] = {
      {1, {"Home (VT220 Find)", 71, 71, 119, 151}},
      {2, {"Ins", 82, 82, 146, 162}},
      {3, {"Del", 83, 83, 147, 163}},
      {4, {"End (VT220 Select)", 79, 79, 117, 159}},
      {5, {"PgUp", 73, 73, 132, 153}},
      {6, {"PgDn", 81, 81, 118, 161}},
      {7, {"rxvt Home", 71, 71, 119, 151}},
      {8, {"rxvt End", 79, 79, 117, 159}},
      {11, {"F1", 59, 84, 94, 104}},
      {12, {"F2", 60, 85, 95, 105}},
      {13, {"F3", 61, 86, 96, 106}},
      {14, {"F4", 62, 87, 97, 107}},
      {15, {"F5", 63, 88, 98, 108}},
      {17, {"F6", 64, 89, 99, 109}},
      {18, {"F7", 65, 90, 100, 110}},
      {19, {"F8", 66, 91, 101, 111}},
      {20, {"F9", 67, 92, 102, 112}},
      {21, {"F10", 68, 93, 103, 113}},
      {23, {"F11", 133, 135, 137, 139}},
      {24, {"F12", 134, 136, 138, 140}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key.name);
    const std::string n = std::to_string(r.n);
    EXPECT_EQ(Decode(Csi(n, '~')), Ext(r.key.plain));
    for (int m = 1; m <= 16; ++m) {
      EXPECT_EQ(Decode(Csi(n + ";" + std::to_string(m), '~')), Ext(WithModifier(r.key, m))) << "m=" << m;
    }
    EXPECT_EQ(Decode(Csi(n, '$')), Ext(r.key.shift));
    EXPECT_EQ(Decode(Csi(n, '^')), Ext(r.key.ctrl));
    EXPECT_EQ(Decode(Csi(n, '@')), Ext(r.key.ctrl));
  }
}

TEST(KeyDecoder, SequencesOfOneTerminalOrKey) {
  const Case cases[] = {
      {"Shift+Tab", "\x1b[Z", Ext(15)},
      {"keypad 5, Linux console", "\x1b[G", Ext(76)},
      {"Linux console F1", "\x1b[[A", Ext(59)},
      {"Linux console F2", "\x1b[[B", Ext(60)},
      {"Linux console F3", "\x1b[[C", Ext(61)},
      {"Linux console F4", "\x1b[[D", Ext(62)},
      {"Linux console F5", "\x1b[[E", Ext(63)},
      {"rxvt Shift+Up", "\x1b[a", Ext(72)},
      {"rxvt Shift+Down", "\x1b[b", Ext(80)},
      {"rxvt Shift+Right", "\x1b[c", Ext(77)},
      {"rxvt Shift+Left", "\x1b[d", Ext(75)},
      {"rxvt Ctrl+Up", "\x1bOa", Ext(141)},
      {"rxvt Ctrl+Down", "\x1bOb", Ext(145)},
      {"rxvt Ctrl+Right", "\x1bOc", Ext(116)},
      {"rxvt Ctrl+Left", "\x1bOd", Ext(115)},
      {"rxvt Alt+Up", "\x1b\x1b[A", Ext(152)},
      {"rxvt Alt+Ctrl+Left", "\x1b\x1bOd", Ext(155)},
      {"rxvt Alt+F5", "\x1b\x1b[15~", Ext(108)},
      {"rxvt Shift+F3", "\x1b[25~", Ext(86)},
      {"rxvt Shift+F4", "\x1b[26~", Ext(87)},
      {"rxvt Shift+F5", "\x1b[28~", Ext(88)},
      {"rxvt Shift+F6", "\x1b[29~", Ext(89)},
      {"rxvt Shift+F7", "\x1b[31~", Ext(90)},
      {"rxvt Shift+F8", "\x1b[32~", Ext(91)},
      {"rxvt Shift+F9", "\x1b[33~", Ext(92)},
      {"rxvt Shift+F10", "\x1b[34~", Ext(93)},
      {"rxvt Ctrl+Shift+F3", "\x1b[25^", Ext(96)},
      {"keypad Enter, application mode", "\x1bOM", {Chr(13)}},
      {"keypad *", "\x1bOj", Typed("*")},
      {"keypad +", "\x1bOk", Typed("+")},
      {"keypad ,", "\x1bOl", Typed(",")},
      {"keypad -", "\x1bOm", Typed("-")},
      {"keypad .", "\x1bOn", Typed(".")},
      {"keypad /", "\x1bOo", Typed("/")},
      {"keypad =", "\x1bOX", Typed("=")},
      {"keypad 0", "\x1bOp", Typed("0")},
      {"keypad 5", "\x1bOu", Typed("5")},
      {"keypad 9", "\x1bOy", Typed("9")},
      {"two keys in one burst", "\x1b[A\x1b[B", {testing::Ext(72), testing::Ext(80)}},
  };
  ExpectDecoded(cases);
}

// Esc followed in the same burst by a character is Alt with that key.
TEST(KeyDecoder, AltWithACharacter) {
  struct Row {
    const char* chars;  // along one row of the keyboard
    int firstScan;
  } rows[] = {{"qwertyuiop[]", 16}, {"asdfghjkl;'`", 30},  {"zxcvbnm,./", 44}, {"1234567890-=", 120},
              {"QWERTYUIOP{}", 16}, {"ASDFGHJKL:\"~", 30}, {"ZXCVBNM<>?", 44}, {"!@#$%^&*()_+", 120}};
  for (const Row& r : rows) {
    const std::string chars = r.chars;
    for (std::size_t i = 0; i < chars.size(); ++i) {
      EXPECT_EQ(Decode(std::string("\x1b") + chars[i]), Ext(r.firstScan + static_cast<int>(i))) << chars[i];
    }
  }
  EXPECT_EQ(Decode("\x1b\\"), Ext(43));
  EXPECT_EQ(Decode("\x1b|"), Ext(43));
  const Case cases[] = {
      {"Alt+Enter", "\x1b\r", Ext(28)},
      {"Alt+Enter, newline mode", "\x1b\r\n", Ext(28)},
      {"Alt+Ctrl+J", "\x1b\n", Ext(28)},
      {"Alt+Backspace", "\x1b\x7f", Ext(14)},
      {"Alt+Ctrl+H", "\x1b\x08", Ext(14)},
      {"Alt+Tab", "\x1b\t", Ext(165)},
      {"Alt+Space stays a blank", "\x1b ", Typed(" ")},
      {"Alt+[ alone", "\x1b[", Ext(26)},
      {"Alt+O alone", "\x1bO", Ext(24)},
      {"Ctrl+Alt+A: no classic key", "\x1b\x01", {kUnnamed}},
      {"Alt+é: no classic key, consumed whole", "\x1b\xC3\xA9x", {kUnnamed, Chr('x')}},
      {"Esc, then Alt+x", "\x1b\x1bx", {Chr(27), testing::Ext(45)}},
  };
  ExpectDecoded(cases);
}

TEST(KeyDecoder, EscThenAPauseThenAKeyIsEscThenTheKey) {
  KeyDecoder d;
  d.Feed(0x1b);
  EXPECT_TRUE(d.Pending());
  EXPECT_FALSE(d.HasKey());
  d.Expire();  // the pause: nothing more came in the burst
  EXPECT_FALSE(d.Pending());
  d.Feed('x');
  EXPECT_EQ(Drain(d), (Keys{Chr(27), Chr('x')}));

  d.Feed(0x1b);
  d.Feed('x');  // in the same burst
  EXPECT_FALSE(d.Pending());
  EXPECT_EQ(Drain(d), Ext(45));
}

TEST(KeyDecoder, EscAloneAndPartialSequences) {
  EXPECT_EQ(Decode("\x1b"), Typed("\x1b"));
  EXPECT_EQ(Decode("\x1b\x1b"), Typed("\x1b\x1b"));
  EXPECT_EQ(Decode("\x1b[1;"), Keys{});  // a partial sequence is dropped after the pause
  EXPECT_EQ(Decode("\x1b[["), Keys{});
  EXPECT_EQ(Decode("\x1b[1\r"), Typed("\r"));  // broken off by a key, which counts
}

// A complete sequence that names no key is one keystroke of its own: the
// unnamed keystroke.
TEST(KeyDecoder, UnknownSequencesAreOneKeystroke) {
  struct Unknown {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"unassigned ~ key", "\x1b[99~"},
      {"unassigned SS3 key", "\x1bOz"},
      {"a cursor report is not F3", "\x1b[12;5R"},
      {"a device report", "\x1b[?1;2c"},
      {"urxvt mouse report, a form never asked for", "\x1b[32;10;5M"},
      {"focus in", "\x1b[I"},
      {"modifier out of range", "\x1b[1;17A"},
      {"xterm modifyOtherKeys", "\x1b[27;5;9~"},
      {"Linux console, no such F key", "\x1b[[Z"},
      {"parameters too long to read", "\x1b[" + std::string(40, '1') + "A"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Decode(c.bytes + "q"), (Keys{kUnnamed, Chr('q')})) << c.what;
  }
  EXPECT_EQ(Decode("\x1b[201~q"), Typed("q"));  // a stray paste end mark is nothing
}

// A mouse report is a press of the left or right button or a notch of the
// wheel on a cell, whatever keys are held, or nothing at all; never a key
// or a keystroke where any key will do. Reports come in SGR form
// (ESC [ < button ; column ; row, M for a press, m for a release) or, from
// a terminal without it, as ESC [ M and three bytes, each 32 more.
TEST(KeyDecoder, MouseReportsAreMouseEventsOrNothing) {
  using Action = Keystroke::MouseAction;
  auto mouse = [](Action a, int row, int col) { return Keys{Keystroke::Mouse(a, row, col)}; };
  const Keys nothing;
  const Case cases[] = {
      {"left press", "\x1b[<0;10;5M", mouse(Action::LeftClick, 5, 10)},
      {"left release", "\x1b[<0;10;5m", nothing},
      {"right press", "\x1b[<2;1;1M", mouse(Action::RightClick, 1, 1)},
      {"right release", "\x1b[<2;1;1m", nothing},
      {"middle press", "\x1b[<1;3;3M", nothing},
      {"wheel up", "\x1b[<64;40;12M", mouse(Action::WheelUp, 12, 40)},
      {"wheel down", "\x1b[<65;40;12M", mouse(Action::WheelDown, 12, 40)},
      {"wheel sideways", "\x1b[<66;40;12M\x1b[<67;40;12M", nothing},
      {"left with Shift", "\x1b[<4;10;5M", mouse(Action::LeftClick, 5, 10)},
      {"left with Alt", "\x1b[<8;10;5M", mouse(Action::LeftClick, 5, 10)},
      {"left with Ctrl", "\x1b[<16;10;5M", mouse(Action::LeftClick, 5, 10)},
      {"right with Ctrl and Shift", "\x1b[<22;10;5M", mouse(Action::RightClick, 5, 10)},
      {"wheel with Ctrl", "\x1b[<80;10;5M", mouse(Action::WheelUp, 5, 10)},
      {"a drag", "\x1b[<32;11;5M", nothing},
      {"motion, no button", "\x1b[<35;11;5M", nothing},
      {"back and forward buttons", "\x1b[<128;1;1M\x1b[<129;1;1M", nothing},
      {"column 224", "\x1b[<0;224;5M", mouse(Action::LeftClick, 5, 224)},
      {"column 300", "\x1b[<0;300;5M", mouse(Action::LeftClick, 5, 300)},
      {"row 400", "\x1b[<64;10;400M", mouse(Action::WheelUp, 400, 10)},
      {"a column of many digits, kept as 9999", "\x1b[<0;12345678901234567890;5M", mouse(Action::LeftClick, 5, 9999)},
      {"column 0", "\x1b[<0;0;5M", nothing},
      {"two numbers", "\x1b[<0;10M", nothing},
      {"four numbers", "\x1b[<0;10;5;1M", nothing},
      {"an empty number", "\x1b[<;10;5M", nothing},
      {"older form, left press", "\x1b[M !!", mouse(Action::LeftClick, 1, 1)},
      {"older form, right press", "\x1b[M\"*%", mouse(Action::RightClick, 5, 10)},
      {"older form, release", "\x1b[M#*%", nothing},
      {"older form, wheel down", "\x1b[Ma*%", mouse(Action::WheelDown, 5, 10)},
      {"older form, its last column", "\x1b[M \xff!", mouse(Action::LeftClick, 1, 223)},
      {"two presses in a burst",
       "\x1b[<0;1;2M\x1b[<0;1;2m\x1b[<0;3;4M",
       {Keystroke::Mouse(Action::LeftClick, 2, 1), Keystroke::Mouse(Action::LeftClick, 4, 3)}},
      {"in a paste", "\x1b[200~a\x1b[<0;1;1Mb\x1b[201~", PastedText("ab")},
  };
  for (const Case& c : cases) {
    Keys expected = c.keys;
    expected.push_back(Chr('q'));  // each report taken whole
    EXPECT_EQ(Decode(c.bytes + "q"), expected) << c.what;
  }
}

TEST(KeyDecoder, PlainKeys) {
  const Case cases[] = {
      {"printable", "aZ5 ~", Typed("aZ5 ~")},
      {"Backspace either way", "\x7f\x08", Typed("\b\b")},
      {"Enter", "\r", Typed("\r")},
      {"CR LF is one Return", "\r\n", Typed("\r")},
      {"two Returns in newline mode", "\r\n\r\n", Typed("\r\r")},
      {"CR CR", "\r\r", Typed("\r\r")},
      {"a lone LF is Enter", "\n", Typed("\r")},
      {"LF LF", "\n\n", Typed("\r\r")},
      {"LF after something else", "a\n", Typed("a\r")},
      {"NUL would fake an extended key", std::string("a\0b", 3), Typed("ab")},
      {"control keys pass; entries decide", "\x03\t", Typed("\x03\t")},
  };
  ExpectDecoded(cases);

  // CR, the pause, then LF: Enter, then Ctrl+J.
  KeyDecoder d;
  d.Feed('\r');
  d.Expire();
  d.Feed('\n');
  EXPECT_EQ(Drain(d), Typed("\r\r"));
}

TEST(KeyDecoder, Utf8BecomesCodePage437) {
  const Case cases[] = {
      {"in the code page", "é ß ñ", {Chr(130), Chr(' '), Chr(225), Chr(' '), Chr(164)}},
      {"not in the code page: the stand-in", "a€b日", {Chr('a'), Chr(254), Chr('b'), Chr(254)}},
      {"a letter with a mark: its base letter", "Łą", {Fld('L'), Fld('a')}},
      {"a ligature: two letters", "œ", {Fld('o'), Fld('e')}},
      {"glyphs of control codes are text", "☺♪◘←○", {Lit(1), Lit(13), Lit(8), Lit(27), Lit(9)}},
      {"§ ¶ •", "§¶•", {Lit(21), Lit(20), Lit(7)}},
      {"broken character, then what broke it", "\xC3x", {Chr(254), Chr('x')}},
      {"broken by Esc", "\xC3\x1b[A", {Chr(254), testing::Ext(72)}},
      {"stray byte", "\x80", {Chr(254)}},
      {"cut short by the pause", "\xE2\x82", {Chr(254)}},
  };
  ExpectDecoded(cases);
}

TEST(KeyDecoder, ACharacterMayArriveInPieces) {
  KeyDecoder d;
  d.Feed(0xC3);
  EXPECT_TRUE(d.Pending());
  EXPECT_FALSE(d.HasKey());
  d.Feed(0xA9);
  EXPECT_EQ(Drain(d), Keys{Chr(130)});
}

std::string Pasting(const std::string& text) { return "\x1b[200~" + text + "\x1b[201~"; }

TEST(KeyDecoder, BracketedPasteUpToTheFirstLineBreak) {
  const Case cases[] = {
      {"a word", Pasting("Smith"), PastedText("Smith")},
      {"three lines", Pasting("ab\rcd\r\nef\n"), PastedText("ab")},
      {"LF lines", Pasting("ab\ncd"), PastedText("ab")},
      {"a Tab is a character", Pasting("a\tb"), PastedText("a\tb")},
      {"Backspace is a character", Pasting("a\x7f"), PastedText("a\x7f")},
      {"UTF-8", Pasting("Øé€"), {Pst('O').Folded(true), Pst(130), Pst(254)}},
      {"a line break first", Pasting("\rSmith"), {}},
      {"after the end mark, keys are typed again", Pasting("a") + "\rb", {Pst('a'), Chr(13), Chr('b')}},
  };
  ExpectDecoded(cases);
}

// Inside a paste every escape sequence is dropped whole, whatever it
// names, and nothing else of the text is lost; an Esc that begins none
// (followed by a control or a character beyond ASCII) is dropped alone.
TEST(KeyDecoder, SequencesInsideAPasteAreDroppedWhole) {
  const Keys smith = PastedText("Smith");
  const Case cases[] = {
      {"an arrow", Pasting("Sm\x1b[Aith"), smith},
      {"a start mark", Pasting("Sm\x1b[200~ith"), smith},
      {"nearly the end mark", Pasting("Sm\x1b[20xith"), smith},
      {"an arrow in application mode", Pasting("Sm\x1bOAith"), smith},
      {"Alt with a character", Pasting("Sm\x1bxith"), smith},
      {"rxvt's Alt with an arrow", Pasting("Sm\x1b\x1b[Aith"), smith},
      {"a device report", Pasting("Sm\x1b[?1;2cith"), smith},
      {"an X10 mouse report", Pasting("Sm\x1b[M !!ith"), smith},
      {"a Linux console F key", Pasting("Sm\x1b[[Aith"), smith},
      {"an OSC string", Pasting("Sm\x1b]0;title\x07ith"), smith},
      {"a DCS string", Pasting("Sm\x1bP1$r0m\x1b\\ith"), smith},
      {"Esc and a Tab", Pasting("a\x1b\tb"), PastedText("a\tb")},
      {"Esc and a line break", Pasting("a\x1b\rb"), PastedText("a")},
      {"Esc and a character beyond ASCII", Pasting("a\x1b\xC3\xA9"), {Pst('a'), Pst(130)}},
      {"a sequence cut by a line break", Pasting("a\x1b[1\rb"), PastedText("a")},
      {"a character cut by Esc", Pasting("a\xC3\x1b[Ab"), {Pst('a'), Pst(254), Pst('b')}},
  };
  ExpectDecoded(cases);
}

void Feed(KeyDecoder& d, const std::string& bytes) {
  for (char c : bytes) d.Feed(static_cast<unsigned char>(c));
}

TEST(KeyDecoder, APasteWaitsForItsEndMarkAcrossReads) {
  KeyDecoder d;
  Feed(d, "\x1b[200~ab\rc");
  EXPECT_TRUE(d.Pasting());
  Feed(d, "d\ne\x1b[2");
  Feed(d, "01~x");
  EXPECT_FALSE(d.Pasting());
  EXPECT_EQ(Drain(d), (Keys{Pst('a'), Pst('b'), Chr('x')}));
}

// A paste whose end mark never comes ends at the pause, as if it had come.
TEST(KeyDecoder, APasteWithoutItsEndMarkEndsAtThePause) {
  const Case cases[] = {
      {"the text is kept", "\x1b[200~ab", PastedText("ab")},
      {"a start mark alone", "\x1b[200~", {}},
      {"a lone Esc is the Esc key", "\x1b[200~ab\x1b", {Pst('a'), Pst('b'), Chr(27)}},
      {"part of the end mark is dropped", "\x1b[200~ab\x1b[20", PastedText("ab")},
      {"a character cut short is the stand-in", "\x1b[200~a\xC3", {Pst('a'), Pst(254)}},
      {"after a line break nothing", "\x1b[200~a\rb\x1b", {Pst('a'), Chr(27)}},
  };
  ExpectDecoded(cases);

  KeyDecoder d;
  Feed(d, "\x1b[200~a");
  EXPECT_TRUE(d.Pending());  // the pause settles it
  d.Expire();
  EXPECT_FALSE(d.Pending());
  EXPECT_FALSE(d.Pasting());
  Feed(d, "\x1b[Bb\r");  // typed after: keys as usual
  EXPECT_EQ(Drain(d), (Keys{Pst('a'), testing::Ext(80), Chr('b'), Chr(13)}));
}

// Control strings (terminal replies and reports) are read whole and give
// no keystroke; they end with BEL or ESC \, or with an Esc that begins
// something else, at the pause, or at a length cap.
TEST(KeyDecoder, ControlStringsAreNoKeystroke) {
  const Case cases[] = {
      {"OSC ended by BEL", "\x1b]0;2222\x07q", Typed("q")},
      {"OSC colour reply ended by ESC \\", "\x1b]11;rgb:2222/2222/2222\x1b\\q", Typed("q")},
      {"DCS", "\x1bP1$r0m\x1b\\q", Typed("q")},
      {"APC", "\x1b_Gi=1;OK\x1b\\q", Typed("q")},
      {"PM", "\x1b^note\x1b\\q", Typed("q")},
      {"SOS", "\x1bXtext\x1b\\q", Typed("q")},
      {"controls and UTF-8 inside", "\x1b]2;\xC3\xA9\r\n\t\x07q", Typed("q")},
      {"an empty one", "\x1b]\x07q", Typed("q")},
      {"two in a row", "\x1b]0;a\x07\x1bP1\x1b\\q", Typed("q")},
      {"unended, then a key", "\x1b]0;ab\x1b[B", Ext(80)},
      {"unended at the pause", "\x1b]0;ab", {}},
      {"unended with an Esc at the pause", "\x1b]0;ab\x1b", Typed("\x1b")},
      {"Alt+] alone", "\x1b]", Ext(27)},
      {"Alt+] then Alt+x", "\x1b]\x1bx", {testing::Ext(27), testing::Ext(45)}},
      {"Alt+P then Esc", "\x1bP\x1b", {testing::Ext(25), Chr(27)}},
      {"at the cap what follows is read", "\x1b]" + std::string(4096, 'a') + "qr", Typed("qr")},
  };
  ExpectDecoded(cases);
  // An unended CSI has the same cap: its last parameter bytes are read as keys.
  EXPECT_EQ(Decode("\x1b[" + std::string(4098, '1') + "A"), Typed("11A"));
  EXPECT_EQ(Decode("\x1bO" + std::string(4098, '1') + "A"), Typed("11A"));
}

// The Linux console sends some of rxvt's bytes for other keys.
TEST(KeyDecoder, TheLinuxConsoleReadsItsOwnForms) {
  struct Row {
    std::string bytes;
    int linux, rxvt;  // scan codes
  } rows[] = {
      {"\x1b\t", 15, 165},   // Shift+Tab there (Alt+Tab sends it too); Alt+Tab elsewhere
      {"\x1b[25~", 84, 86},  // Shift+F1 there; rxvt's Shift+F3
      {"\x1b[26~", 85, 87}, {"\x1b[28~", 86, 88}, {"\x1b[29~", 87, 89}, {"\x1b[31~", 88, 90},
      {"\x1b[32~", 89, 91}, {"\x1b[33~", 90, 92}, {"\x1b[34~", 91, 93},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.bytes.substr(1));
    EXPECT_EQ(Decode(r.bytes, KeyDialect::LinuxConsole), Ext(r.linux));
    EXPECT_EQ(Decode(r.bytes, KeyDialect::Common), Ext(r.rxvt));
  }
  // What both send alike is read alike.
  for (const std::string bytes : {"\x1b[Z", "\x1b[[A", "\x1b[17~", "\x1b\r", "\x1bx"}) {
    EXPECT_EQ(Decode(bytes, KeyDialect::LinuxConsole), Decode(bytes, KeyDialect::Common)) << bytes.substr(1);
  }

  struct Term {
    const char* term;
    KeyDialect dialect;
  } terms[] = {
      {"linux", KeyDialect::LinuxConsole},
      {"linux-16color", KeyDialect::LinuxConsole},
      {"rxvt-unicode-256color", KeyDialect::Common},
      {"xterm-256color", KeyDialect::Common},
      {"screen.linux", KeyDialect::Common},
      {"", KeyDialect::Common},
      {nullptr, KeyDialect::Common},
  };
  for (const Term& t : terms) EXPECT_EQ(KeyDialectFor(t.term), t.dialect) << (t.term ? t.term : "unset");
}

}  // namespace
}  // namespace stirps
