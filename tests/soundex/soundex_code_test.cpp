// The coding itself, the prefix rule and the result sentence, without a
// screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soundex/soundex_code.h"
#include "soundex/soundex_coder_page.h"
#include "soundex/soundex_result_text.h"
#include "soundex/surname_prefix.h"
#include "text/cp437.h"

namespace stirps {
namespace {

struct Case {
  std::string entered;  // UTF-8, as typed
  std::string shown;
  std::string code;
};

// Each row shows a rule of the coding that the others do not.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"Robert", "Robert", "R163"},
      {"Rupert", "Rupert", "R163"},        // other letters, same sounds
      {"JOHNSON", "JOHNSON", "J525"},      // H is not coded
      {"Lee", "Lee", "L000"},              // padded
      {"Ashcraft", "Ashcraft", "A226"},    // H separates S from C
      {"Honeyman", "Honeyman", "H555"},    // vowels separate equal digits
      {"Schmidt", "Schmidt", "S530"},      // C joins the first letter S; DT coded once
      {"Tymczak", "Tymczak", "T522"},      // CZ once, A separates Z from K
      {"Pfister", "Pfister", "P236"},      // F joins the first letter P
      {"Gutierrez", "Gutierrez", "G362"},  // RR once
      {"Jackson", "Jackson", "J250"},      // CKS once, then padded and cut
      {"Kasnagat", "Kasnagat", "K252"},    // a fourth digit ends the coding
      {"A", "A", "A000"},
      {"Bb", "Bb", "B000"},
      {"o'brien", "O'brien", "O165"},    // the apostrophe is ignored
      {" 1smith", "Smith", "S530"},      // leading blank and digit removed
      {"van Dyke", "Van Dyke", "V532"},  // the blank is ignored
      {"vOn Ax", "VOn Ax", "V520"},
      {"dE la cruz", "DE la cruz", "D426"},
      {"Mc-Coy", "Mc-Coy", "M200"},  // a hyphen does not separate C from C
      {"Müller", "Müller", "M460"},  // ü is not a letter: skipped, kept in the name
      {"Émile", "Mile", "M400"},     // a leading accented letter is removed
      {"smith", "Smith", "S530"},
  };
  return cases;
}

TEST(ComputeSoundex, CodesEveryRule) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.entered);
    const SoundexResult r = ComputeSoundex(Utf8ToCp437(c.entered));
    EXPECT_EQ(Cp437ToUtf8(r.shownName), c.shown);
    EXPECT_EQ(r.code, c.code);
  }
}

// previousDigit outlives each name; whatever it holds, the result is the
// same as with a fresh value.
TEST(ComputeSoundex, LeftOverPreviousDigitNeverChangesAResult) {
  for (const std::string start : {"", " ", "1", "2", "3", "4", "5", "6"}) {
    for (const Case& c : Cases()) {
      SCOPED_TRACE("previousDigit '" + start + "', " + c.entered);
      std::string previousDigit = start;
      EXPECT_EQ(ComputeSoundex(Utf8ToCp437(c.entered), previousDigit).code, c.code);
    }
  }
  std::string carried;
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.entered);
    EXPECT_EQ(ComputeSoundex(Utf8ToCp437(c.entered), carried).code, c.code);
  }
}

TEST(ComputeSoundex, LeavesTheLastLetterExaminedInPreviousDigit) {
  std::string previousDigit;
  ComputeSoundex("Robert", previousDigit);
  EXPECT_EQ(previousDigit, "3");
  ComputeSoundex("Lee", previousDigit);
  EXPECT_EQ(previousDigit, " ");
  ComputeSoundex("Kasnagat", previousDigit);  // the coding stopped at the T
  EXPECT_EQ(previousDigit, "3");
}

// The table window shows the same digits the coding uses, letter by letter.
TEST(ComputeSoundex, DigitsAgreeWithTheTableShown) {
  int coded = 0;
  for (std::string_view line : soundex_coder_page::kTableLines) {
    for (std::size_t at = 0; (at = line.find(" = ", at)) != std::string_view::npos; at += 3) {
      const char digit = line[at - 1];
      for (std::size_t i = at + 3; i < line.size() && line[i] != ' '; i += 2) {
        SCOPED_TRACE(std::string(1, line[i]));
        EXPECT_EQ(ComputeSoundex(std::string("A") + line[i]).code, std::string("A") + digit + "00");
        ++coded;
      }
    }
  }
  EXPECT_EQ(coded, 18);  // every coded letter is shown once
  for (char uncoded : std::string_view("AEIOUHWY")) {
    EXPECT_EQ(ComputeSoundex(std::string("B") + uncoded + "B").code, "B100") << uncoded;
  }
}

TEST(HasLetter, OnlyAsciiLettersCount) {
  for (const std::string name : {"", " ", "123", "--", "' -.", "é", "ßüñ"}) {
    EXPECT_FALSE(HasLetter(Utf8ToCp437(name))) << name;
  }
  for (const std::string name : {"a", "Z", "123x", "-- o'"}) {
    EXPECT_TRUE(HasLetter(Utf8ToCp437(name))) << name;
  }
}

TEST(HasSurnamePrefix, MatchesTheListedPrefixesExactly) {
  for (const char* name : {"Lee", "Lewis", "LE BLANC", "Dean", "DE la cruz", "Dixon", "DI Marco", "Des Moines",
                           "Van Dyke", "VAN HORN", "Von Braun", "VON X", "Vanessa"}) {
    EXPECT_TRUE(HasSurnamePrefix(name)) << name;
  }
  for (const char* name : {"VOn Ax", "VaN Dyke", "le", "dE", "L", "D", "Va", "Vo", "Lo", "Smith", "Dlugosz", ""}) {
    EXPECT_FALSE(HasSurnamePrefix(name)) << name;
  }
}

// The result window's inside is 43 cells wide.
constexpr std::size_t kWindowInside = 43;

TEST(SoundexResultText, SentenceAsShown) {
  EXPECT_EQ(SoundexResultText({"Robert", "R163"}, kWindowInside), "Soundex code for Robert is R163");
}

TEST(SoundexResultText, NameTooLongForTheWidthIsCut) {
  const std::string fits(18, 'n');  // the longest name 43 cells hold whole
  EXPECT_EQ(SoundexResultText({"B" + fits.substr(1), "B550"}, kWindowInside),
            "Soundex code for B" + fits.substr(1) + " is B550");
  EXPECT_EQ(SoundexResultText({"Bartholomew-Fitzgerald", "B634"}, kWindowInside),
            "Soundex code for Bartholomew-Fit... is B634");
  EXPECT_EQ(SoundexResultText({"Abcdefghijklmnopqrs", "A123"}, kWindowInside),
            "Soundex code for Abcdefghijklmno... is A123");
  const std::string longest = SoundexResultText({std::string(255, 'x'), "X000"}, kWindowInside);
  EXPECT_EQ(longest.size(), kWindowInside);
  EXPECT_TRUE(longest.ends_with("... is X000"));
  // Three cells more hold three more letters.
  EXPECT_EQ(SoundexResultText({"Bartholomew-Fitzgerald", "B634"}, kWindowInside + 3),
            "Soundex code for Bartholomew-Fitzge... is B634");
  EXPECT_EQ(SoundexResultText({"Abcdefghijklmnopqrs", "A123"}, kWindowInside + 1),
            "Soundex code for Abcdefghijklmnopqrs is A123");
}

}  // namespace
}  // namespace stirps
