// Daitch-Mokotoff codes: the worked examples that several sources agree on,
// the readings chosen where they differ, branches, repeats and letters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soundex/daitch_mokotoff.h"
#include "text/cp437.h"

namespace stirps {
namespace {

// The codes of a name typed in UTF-8, as one text: sorted, parted by blanks.
std::string Codes(std::string_view typed) {
  DmTypedName name;
  ReadDmTypedName(typed, name);
  DaitchMokotoffCoder coder;
  const DaitchMokotoffResult& result = coder.CodeLetters(name.letters);
  std::string text;
  for (const DmCode& code : result.codes) {
    if (!text.empty()) text += ' ';
    text.append(code.begin(), code.end());
  }
  return text;
}

struct Case {
  const char* name;
  const char* codes;
};

void ExpectCodes(std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(Codes(c.name), c.codes) << c.name;
}

TEST(DaitchMokotoff, WorkedExamples) {
  ExpectCodes({
      {"Alpert", "087930"},
      {"Auerbach", "097400 097500"},
      {"Augsburg", "054795"},
      {"Berlin", "798600"},
      {"Bierschbach", "745740 745750 747400 747500 794574 794575 794740 794750"},
      {"Breuer", "791900"},
      {"brzęczy", "744000 746400 794400 794640"},
      {"Ceniow", "467000 567000"},
      {"Cherkassy", "495400 595400"},
      {"Chernowitz", "496740 596740"},
      {"Freud", "793000"},
      {"gąszczu", "540000 564000"},
      {"Golden", "583600"},
      {"Golubitsa", "587400"},
      {"Haber", "579000"},
      {"Halberstadt", "587433 587943"},
      {"Holubica", "587400 587500"},
      {"Jackson", "145460 154600 445460 454600"},
      {"Kleinman", "586660"},
      {"Mannheim", "665600"},
      {"Manheim", "665600"},
      {"Mintz", "664000"},
      {"Moskowitz", "645740"},
      {"Moskovitz", "645740"},
      {"Müller", "689000"},
      {"Nowy Targ", "673950"},
      {"O'Brien", "079600"},
      {"'OBrien", "079600"},
      {"Peters", "734000 739400"},
      {"Peterson", "734600 739460"},
      {"Przemysl", "746480 794648"},
      {"Pshemeshil", "746480"},
      {"Rosochowaciec", "944744 944745 944754 944755 945744 945745 945754 945755"},
      {"Rosokhovatsets", "945744"},
      {"Schäfer", "479000"},
      {"Schwarzenegger", "474659 479465"},
      {"Shwarzenegger", "474659 479465"},
      {"Schwartsenegger", "479465"},
      {"Straßburg", "294795"},
      {"Topf", "370000"},
      {"Tsenyuv", "467000"},
      {"Uhrbach", "097400 097500"},
      {"Éregon", "095600"},
      {"ţamas", "364000 464000"},
      {"țamas", "364000 464000"},
      {"Accurso", "044000 045400 045940 049400 054000 054400 054940 059400"},
      // Checked by hand against the chart where printed examples are wrong.
      {"Cohen", "456000 556000"},
      {"Moscowitz", "647400"},
      {"Jackson-Jackson", "145464 145465 154644 154645 154654 445464 445465 454644 454645 454654"},
  });
}

// Where the sources differ, the reading the reference recommends.
TEST(DaitchMokotoff, RecommendedReadings) {
  ExpectCodes({
      {"Buea", "710000"},  // UE before a vowel is coded like UI
      {"Bouey", "710000"},
      {"BEST", "743000"},  // digits compared where two groups meet
      {"BESST", "743000"},
      {"Dierckx", "394540 395400"},
      {"Krossdal", "594380"},
      {"RRS", "940000"},
      {"XX", "540000"},
      {"AXX", "054540"},
      {"MNN", "660000"},  // no exception beyond the MN and NM rows
      {"NMM", "660000"},
      {"HANNMANN", "566600"},
      {"Upadhyay", "073500"},  // Y and J-as-Y are vowels for the group before
      {"AHY", "050000"},
      {"AHJ", "040000 050000"},
      {"Sah-Ali", "458000"},  // non-letters are removed before coding
      {"Kai-Uwe", "517000"},
      {"Hans-Christian", "564943"},
      {"CJC", "400000 440000 450000 540000 545000 550000"},  // every reading kept
      {"Aleš", "084000"},                                    // every marked letter folded to its base letter
      {"Dušan", "346000"},
      {"Über", "079000"},
      {"Đorđe", "393000"},
      {"Čížek", "445000 545000"},
      {"Łódź", "840000"},
  });
}

TEST(DaitchMokotoff, BranchesAndRepeats) {
  ExpectCodes({
      {"J", "100000 400000"},  // J at the start: as Y, or as DZH
      {"RS", "400000 940000"},
      {"RZ", "400000 940000"},
      {"Kleinman", "586660"},  // MN/NM's 66 after a silent group; N after A again
      {"Mann", "660000"},      // N after N once
      {"Cherkassy", "495400 595400"},
      {"Halberstadt", "587433 587943"},  // DT after a silent A is written again
      {"Schmidt", "463000"},
      {"SS", "400000"},
      {"SAS", "440000"},  // a vowel ends the run
      {"BB", "700000"},
      {"BHB", "770000"},  // so does H not before a vowel
      {"AI", "000000"},
      {"EU", "100000"},  // EU at the start gives 1
      {"Ą", "000000"},   // Ą, Ę not coded at the start, silent or 6 elsewhere
      {"BĄ", "700000 760000"},
      {"BĄA", "700000"},
      {"BĘC", "740000 750000 764000 765000"},
      {"Ţ", "300000 400000"},
  });
}

// Capitals, small letters and everything that is no letter: the same code.
TEST(DaitchMokotoff, LettersAreReadWhateverTheirForm) {
  const std::string codes = Codes("Przemysl");
  for (const char* name :
       {"PRZEMYSL", "przemysl", " Przemysl ", "P-r-z-e-m-y-s-l", "Prze1mysl", "Przemyśl", "PRZEMYŚL", "Przemysł"}) {
    EXPECT_EQ(Codes(name), codes) << name;
  }
  // Code page 437's own letters with marks, and Æ as AE.
  EXPECT_EQ(Codes("Ænglund"), Codes("Aenglund"));
  EXPECT_EQ(Codes("Çeniow"), Codes("Ceniow"));
  // Ą, Ę and Ţ read by the screen, which stores them folded, are plain
  // A, E and T.
  EXPECT_EQ(DaitchMokotoffCodes(Utf8ToCp437("brzęczy")).codes, DaitchMokotoffCodes("brzeczy").codes);
  EXPECT_EQ(DaitchMokotoffCodes(Utf8ToCp437("ţamas")).codes.size(), 1u);
}

TEST(DaitchMokotoff, ANameWithoutLetters) {
  for (const char* name : {"", " ", "123", "--", "'.'", "ж", "日本"}) {
    DmTypedName typed;
    ReadDmTypedName(name, typed);
    DaitchMokotoffCoder coder;
    const DaitchMokotoffResult& result = coder.CodeLetters(typed.letters);
    EXPECT_FALSE(result.hasLetters) << name;
    EXPECT_TRUE(result.codes.empty()) << name;
  }
  EXPECT_TRUE(DaitchMokotoffCodes("a").hasLetters);
}

// A name with k two-way groups has at most 2^k codes, and readings that
// meet are merged, so absurd names stay small.
TEST(DaitchMokotoff, BranchingIsBounded) {
  EXPECT_EQ(DaitchMokotoffCodes(std::string(255, 'C')).codes.size(), 12u);
  EXPECT_EQ(Codes(std::string(255, 'C')),
            "400000 450000 454000 454500 454540 454545 500000 540000 545000 545400 545450 545454");
  for (const char* name : {"CJCJCJCJCJCJCJCJCJCJ", "CHCKCJRSRZCHCKCJRSRZ", "JĄJĘJŢJCJRSJĄJĘJŢ"}) {
    const std::string codes = Codes(name);
    std::size_t count = codes.empty() ? 0 : 1;
    for (const char c : codes) count += c == ' ' ? 1 : 0;
    EXPECT_GT(count, 1u) << name;
    EXPECT_LT(count, 1000u) << name;
  }
  // One coder codes name after name with the same answers.
  DaitchMokotoffCoder coder;
  EXPECT_EQ(coder.CodeLetters("PETERS").codes.size(), 2u);
  EXPECT_EQ(coder.CodeLetters("BERLIN").codes.size(), 1u);
  EXPECT_FALSE(coder.CodeLetters("").hasLetters);
  EXPECT_EQ(coder.CodeLetters("PETERS").codes.size(), 2u);
}

// The name as shown: from its first letter, which becomes a capital.
TEST(DaitchMokotoff, ShownName) {
  struct ShownCase {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"o'brien", "O'brien"}, {" 1smith", "Smith"},  {"éregon", "Éregon"},
      {"âlpert", "âlpert"},   {"-Müller", "Müller"}, {"123", ""},
  };
  for (const ShownCase& c : cases) {
    EXPECT_EQ(Cp437ToUtf8(DmShownName(Utf8ToCp437(c.typed))), c.shown) << c.typed;
  }
}

}  // namespace
}  // namespace stirps
