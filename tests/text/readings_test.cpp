// Reading an entry as text or as a number, and writing numbers into
// sentences.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "text/number_text.h"
#include "text/readings.h"

namespace stirps {
namespace {

// The entry ends at the first comma unless it is quoted. Leading blanks and tabs go while trailing
// blanks stay, and a quote left open runs to the end of the entry.
TEST(Readings, Text) {
  struct Case {
    std::string entry, text;
  } cases[] = {
      {"  \tSmith", "Smith"},
      {"Smith, John", "Smith"},
      {"Van Dyke  ", "Van Dyke  "},
      {"\"Smith, Jr\" x", "Smith, Jr"},
      {"  \"open", "open"},
      {",x", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextReading(c.entry), c.text) << c.entry;
    EXPECT_EQ(TextField(c.entry), c.text) << c.entry;
  }
}

// Reading stops at the first character that cannot continue the number: "1.2.3" gives 1.2 and
// "1e3" gives 1, as exponents are not read. With no digits to start from, the result is 0.
TEST(Readings, Number) {
  struct Case {
    std::string entry;
    double value;
  } cases[] = {
      {"12", 12},     {"  12", 12}, {"3rd", 3}, {"x", 0},     {"", 0},
      {"1,5", 1},     {"-7", -7},   {"+4", 4},  {"2.5", 2.5}, {".5", 0.5},
      {"1.2.3", 1.2}, {"1e3", 1},   {"- 5", 0}, {"1 2", 1},   {"16777215", 16777215},
      {"0012", 12},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberReading(c.entry), c.value) << c.entry;
  // 400 nines lie beyond the range of a double.
  EXPECT_TRUE(std::isinf(NumberReading(std::string(400, '9'))));
}

TEST(Readings, WholeNumbers) {
  EXPECT_TRUE(IsWholeNumber(12));
  EXPECT_TRUE(IsWholeNumber(-3));
  EXPECT_FALSE(IsWholeNumber(15.5));
  // Infinity equals its own rounded value, so comparing the two would not be enough to reject it.
  EXPECT_FALSE(IsWholeNumber(NumberReading(std::string(400, '9'))));
}

// The blank stands where a minus sign would, and negative zero counts as unsigned.
TEST(NumberText, LeadingBlankForTheSign) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{12, " 12"},           {0, " 0"},     {-3, "-3"},   {16777215, " 16777215"},
               {1118481, " 1118481"}, {2.5, " 2.5"}, {-0.0, " 0"}, {1e15, " 1e+15"}};
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace stirps
