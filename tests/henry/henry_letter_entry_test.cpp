// What the letter prompt accepts, and the sentence that answers it.
#include "henry/henry_letter_entry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "henry/henry_equivalency_page.h"
#include "henry/henry_equivalency_text.h"
#include "henry/henry_number.h"

namespace stirps {
namespace {

// Every row holds one typed text and the outcome expected for it. The letter is compared only
// where the request is kLetter, so the 0 in other rows is a filler that no check reads.
struct EntryCase {
  const char* text;
  HenryLetterRequest request;
  char letter;
};

// GoogleTest finds this overload through argument-dependent lookup, so it has to stay in the
// namespace of EntryCase. The quotes keep the empty entry and the single blank visible in a
// failure message.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ReadHenryLetterEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ReadHenryLetterEntryTest, OneLetterOrZero) {
  const EntryCase& c = GetParam();
  const HenryLetterEntry entry = ReadHenryLetterEntry(c.text);
  EXPECT_EQ(entry.request, c.request);
  if (c.request == HenryLetterRequest::kLetter) {
    EXPECT_EQ(entry.letter, c.letter);
  }
}

constexpr auto kInvalid = HenryLetterRequest::kInvalid;
constexpr auto kLetter = HenryLetterRequest::kLetter;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadHenryLetterEntryTest,
    ::testing::Values(EntryCase{"0", HenryLetterRequest::kTable, 0},
                      EntryCase{"a", kLetter, 'A'}, EntryCase{"A", kLetter, 'A'},
                      EntryCase{"z", kLetter, 'Z'}, EntryCase{"Z", kLetter, 'Z'},
                      EntryCase{"", kInvalid, 0}, EntryCase{"00", kInvalid, 0},
                      EntryCase{"ab", kInvalid, 0}, EntryCase{"5", kInvalid, 0},
                      EntryCase{"-", kInvalid, 0}, EntryCase{" ", kInvalid, 0},
                      // Codes 64, 91, 96 and 123, just outside A-Z and a-z.
                      EntryCase{"@", kInvalid, 0}, EntryCase{"[", kInvalid, 0},
                      EntryCase{"`", kInvalid, 0}, EntryCase{"{", kInvalid, 0}));
// clang-format on

struct AnswerCase {
  char letter;
  const char* first;
  const char* second;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.letter; }

class PhraseHenryEquivalencyTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(PhraseHenryEquivalencyTest, NamesTheLetterAndItsValue) {
  const AnswerCase& c = GetParam();
  // The expected strings have no blanks at either end: the wording is checked here without any
  // padding or frame.
  const HenryEquivalencyWording answer = PhraseHenryEquivalency(c.letter);
  EXPECT_EQ(answer.letter, c.first);
  EXPECT_EQ(answer.value, c.second);
}

// The values follow from the distance to A, which counts 10: K is ten letters on and gives 20, Z
// is 25 letters on and gives 35.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, PhraseHenryEquivalencyTest,
    ::testing::Values(AnswerCase{'A', "The number equivalent of the letter A", "in the Modified Henry system is 10"},
                      AnswerCase{'K', "The number equivalent of the letter K", "in the Modified Henry system is 20"},
                      AnswerCase{'U', "The number equivalent of the letter U", "in the Modified Henry system is 30"},
                      AnswerCase{'Z', "The number equivalent of the letter Z", "in the Modified Henry system is 35"}));

// The fixed table must agree with the reader: every letter once, each with
// the value HenryLetterValue gives it.
TEST(HenryLetterTable, HoldsEveryLetterOnceWithItsValue) {
  std::set<char> seen;
  for (const auto& line : henry_equivalency_page::kTable) {
    const std::string text(line.text);
    // Each "=" is read with the character right before it and the two right after it: in "A=10"
    // the letter is A and the value "10". A blank beside the sign would break the reading, as
    // would a line opening with "=". Searching from at + 1 moves past the sign just handled.
    for (std::size_t at = text.find('='); at != std::string::npos; at = text.find('=', at + 1)) {
      const char letter = text[at - 1];
      EXPECT_TRUE(seen.insert(letter).second) << letter;
      EXPECT_EQ(text.substr(at + 1, 2), std::to_string(HenryLetterValue(letter))) << letter;
    }
  }
  // The loop sees only the entries that are present, so this count is what notices a missing
  // letter.
  EXPECT_EQ(seen.size(), 26u);
}

}  // namespace
}  // namespace stirps
