// Reading a Modified Henry number, the line of descent it stands for, and
// the sentences that tell it.
#include "henry/henry_number.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "henry/henry_relationship_text.h"

namespace stirps {
namespace {

// The number is compared for refused entries as well, so a row with valid false must still give
// the text that the parser hands back.
struct ParseCase {
  const char* entry;
  bool valid;
  const char* number;
};

// The quotes show where an entry ends, which tells "12 " from "12" in a failure message.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.entry << '"'; }

class ParseHenryNumberTest : public ::testing::TestWithParam<ParseCase> {};

// One body serves accepted and refused entries alike. Length and characters are separate grounds
// for refusal: "1" and thirteen 1s fail by length alone, while "10" has a permitted length and
// fails by its 0.
TEST_P(ParseHenryNumberTest, AcceptsOnlyTwoToTwelveDigitsOneToNineAndLetters) {
  const ParseCase& c = GetParam();
  const HenryParse parsed = ParseHenryNumber(c.entry);
  EXPECT_EQ(parsed.valid, c.valid);
  EXPECT_EQ(parsed.number, c.number);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseHenryNumberTest,
    // clang-format off
    ::testing::Values(ParseCase{"12", true, "12"},
                      ParseCase{"1Z", true, "1Z"},
                      ParseCase{"1b1c21", true, "1B1C21"},   // small letters become capitals
                      ParseCase{"zZ", true, "ZZ"},           // a letter may be the progenitor
                      ParseCase{"111111111111", true, "111111111111"},
                      ParseCase{"", false, ""},
                      ParseCase{"1", false, "1"},            // too short
                      ParseCase{"1111111111111", false, "1111111111111"},  // 13: too long
                      ParseCase{"10", false, "10"},
                      ParseCase{"1203", false, "1203"},
                      ParseCase{"1b0", false, "1B0"},        // capitalised even when refused
                      ParseCase{"1 2", false, "1 2"},
                      ParseCase{"12 ", false, "12 "},        // a trailing blank counts too
                      ParseCase{"1-2", false, "1-2"},
                      ParseCase{"1.2", false, "1.2"},
                      // The neighbours of the letter ranges: @ [ ` {
                      ParseCase{"1@", false, "1@"}, ParseCase{"1[", false, "1["},
                      ParseCase{"1`", false, "1`"}, ParseCase{"1{", false, "1{"},
                      ParseCase{"1\xE9", false, "1\xE9"}));  // a code page 437 letter is no letter here
// clang-format on

TEST(HenryLetterValue, RunsFromTenForAToThirtyFiveForZ) {
  EXPECT_EQ(HenryLetterValue('A'), 10);
  EXPECT_EQ(HenryLetterValue('J'), 19);
  EXPECT_EQ(HenryLetterValue('K'), 20);
  EXPECT_EQ(HenryLetterValue('T'), 29);
  EXPECT_EQ(HenryLetterValue('U'), 30);
  EXPECT_EQ(HenryLetterValue('Z'), 35);
}

// The position in the string gives the expected value: '9' at index 8 is child 9, 'A' at index 9
// is child 10 and 'Z' at index 34 is child 35. There is no '0' in the string, because a number
// cannot contain one.
TEST(HenryChildNumber, EveryCharacterOfANumberInOrder) {
  const std::string characters = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (std::size_t i = 0; i < characters.size(); ++i) {
    EXPECT_EQ(HenryChildNumber(characters[i]), static_cast<int>(i) + 1) << characters[i];
  }
}

// The range 1 to 35 covers every child number one character can give. The teens are the exception
// to watch: 11, 12 and 13 take "th", whereas 21, 22 and 23 take "st", "nd" and "rd". The leading
// blank is part of the expected text.
TEST(HenryOrdinalText, EveryChildNumberGetsItsEnglishSuffix) {
  const std::vector<std::string> expected = {
      " 1st",  " 2nd",  " 3rd",  " 4th",  " 5th",  " 6th",  " 7th",  " 8th",  " 9th",  " 10th", " 11th", " 12th",
      " 13th", " 14th", " 15th", " 16th", " 17th", " 18th", " 19th", " 20th", " 21st", " 22nd", " 23rd", " 24th",
      " 25th", " 26th", " 27th", " 28th", " 29th", " 30th", " 31st", " 32nd", " 33rd", " 34th", " 35th",
  };
  for (int n = 1; n <= 35; ++n) EXPECT_EQ(HenryOrdinalText(n), expected[static_cast<std::size_t>(n - 1)]) << n;
}

// The argument is the generation, with the progenitor as 1, so the phrases start at 3 with the
// grandchild. Generation 4 is a plain "great", and from 5 on the ordinal is the generation less 3:
// 5 gives "2nd" and 12 gives "9th".
TEST(HenryGenerationPhrase, FromGrandchildToNinthGreatGrandchild) {
  const std::vector<std::string> expected = {
      " grandchild",           " great grandchild",     " 2nd great grandchild", " 3rd great grandchild",
      " 4th great grandchild", " 5th great grandchild", " 6th great grandchild", " 7th great grandchild",
      " 8th great grandchild", " 9th great grandchild",
  };
  for (int i = 3; i <= 12; ++i) EXPECT_EQ(HenryGenerationPhrase(i), expected[static_cast<std::size_t>(i - 3)]) << i;
}

// Every person's number is the first characters of the whole one, and each
// character is that person's birth order.
TEST(HenryLineOfDescent, APersonForEachCharacter) {
  const std::string number = "9ZA1B";
  // Even the first character has a child number, so the progenitor of this line is child 9. Z, A
  // and B count as 35, 10 and 11.
  const int childNumbers[] = {9, 35, 10, 1, 11};
  const std::vector<HenryPerson> line = HenryLineOfDescent(number);
  // The loop below takes its bound from the line and uses it to index childNumbers, so a wrong
  // length has to end the test here.
  ASSERT_EQ(line.size(), number.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    // For i = 2 this expects number "9ZA", generation 3 and child number 10.
    EXPECT_EQ(line[i].number, number.substr(0, i + 1));
    EXPECT_EQ(line[i].generation, static_cast<int>(i) + 1);
    EXPECT_EQ(line[i].childNumber, childNumbers[i]);
  }
}

// The number goes straight to HenryLineOfDescent without passing through ParseHenryNumber, so a
// row must already be valid and in capitals.
struct SentencesCase {
  const char* number;
  std::vector<std::string> sentences;
};

void PrintTo(const SentencesCase& c, std::ostream* os) { *os << c.number; }

class HenryLineSentencesTest : public ::testing::TestWithParam<SentencesCase> {};

// Comparing whole vectors checks the count, the order and the exact wording at once.
TEST_P(HenryLineSentencesTest, OneSentencePerGeneration) {
  const SentencesCase& c = GetParam();
  EXPECT_EQ(HenryLineSentences(HenryLineOfDescent(c.number)), c.sentences);
}

// The row "21" shows that the progenitor's name comes from the number and is not a fixed 1.
// "1DLMN" gives children 13, 21, 22 and 23, which sets "13th" against "23rd" inside full
// sentences. In "1B1C21" the last person is generation 6, hence the 3rd great grandchild.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, HenryLineSentencesTest,
    ::testing::Values(SentencesCase{"12", {"No. 1 is the progenitor", "No. 12 is 1's 2nd child"}},
                      SentencesCase{"21", {"No. 2 is the progenitor", "No. 21 is 2's 1st child"}},
                      SentencesCase{"1Z", {"No. 1 is the progenitor", "No. 1Z is 1's 35th child"}},
                      SentencesCase{"1A3",
                                    {"No. 1 is the progenitor", "No. 1A is 1's 10th child",
                                     "No. 1A3 is 1A's 3rd child and 1's grandchild"}},
                      SentencesCase{"1123",
                                    {"No. 1 is the progenitor", "No. 11 is 1's 1st child",
                                     "No. 112 is 11's 2nd child and 1's grandchild",
                                     "No. 1123 is 112's 3rd child and 1's great grandchild"}},
                      SentencesCase{"1B1C21",
                                    {"No. 1 is the progenitor", "No. 1B is 1's 11th child",
                                     "No. 1B1 is 1B's 1st child and 1's grandchild",
                                     "No. 1B1C is 1B1's 12th child and 1's great grandchild",
                                     "No. 1B1C2 is 1B1C's 2nd child and 1's 2nd great grandchild",
                                     "No. 1B1C21 is 1B1C2's 1st child and 1's 3rd great grandchild"}},
                      SentencesCase{"1DLMN",
                                    {"No. 1 is the progenitor", "No. 1D is 1's 13th child",
                                     "No. 1DL is 1D's 21st child and 1's grandchild",
                                     "No. 1DLM is 1DL's 22nd child and 1's great grandchild",
                                     "No. 1DLMN is 1DLM's 23rd child and 1's 2nd great grandchild"}}));

// Twelve characters are the longest number accepted, so this is the furthest relation a sentence
// has to express: 12 less 3 gives the 9th. The parent named in it is the first eleven characters.
// The size is asserted first because index 11 exists only if there are twelve sentences.
TEST(HenryLineSentences, TwelveGenerationsEndWithTheNinthGreatGrandchild) {
  const auto sentences = HenryLineSentences(HenryLineOfDescent("111111111111"));
  ASSERT_EQ(sentences.size(), 12u);
  EXPECT_EQ(sentences[11], "No. 111111111111 is 11111111111's 1st child and 1's 9th great grandchild");
}

}  // namespace
}  // namespace stirps
