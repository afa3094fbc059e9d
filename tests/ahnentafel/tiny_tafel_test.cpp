// The Tiny Tafel example read back from its screen and checked against the
// rules its own explanation pages give.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "ahnentafel/routines.h"
#include "support/screen_reading.h"

namespace stirps::testing {
namespace {

bool IsDigits(const std::string& s) {
  for (char c : s) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
  }
  return !s.empty();
}

bool IsFlag(char c) { return c == ' ' || c == '.' || c == ':' || c == '*'; }

class TinyTafelExample : public ::testing::Test {
 protected:
  void SetUp() override {
    Harness h;
    EXPECT_EQ(OnBlueScreen(h).Run(ShowTinyTafelExample), RunEnd::WaitingForKey);
    // Window rows 1 to 21, from window column 2 of the window at column 9.
    for (int row = 1; row <= 21; ++row) {
      std::string line = h.Text(1 + row, 11, 57);
      line.erase(line.find_last_not_of(' ') + 1);
      lines.push_back(line);
    }
    EXPECT_EQ(h.Text(2, 10, 1), " ");
  }
  std::vector<std::string> lines;
};

TEST_F(TinyTafelExample, HeaderLinesComeInTheirOrder) {
  const std::string codes = "NAATSBCDFRZ";
  for (std::size_t i = 0; i < codes.size(); ++i) {
    ASSERT_GE(lines[i].size(), 3u) << i;
    EXPECT_EQ(lines[i][0], codes[i]) << lines[i];
    EXPECT_EQ(lines[i][1], ' ') << lines[i];
  }
  EXPECT_EQ(lines.back().substr(0, 2), "W ");
}

TEST_F(TinyTafelExample, TheZLineCountsTheDataLines) {
  const std::size_t z = 10;
  ASSERT_EQ(lines[z].substr(0, 2), "Z ");
  const std::size_t dataLines = lines.size() - 1 - (z + 1);
  EXPECT_EQ(std::stoul(lines[z].substr(2)), dataLines);
  EXPECT_EQ(dataLines, 9u);
}

TEST_F(TinyTafelExample, DataLinesFollowTheColumnsAndCodeTheirSurnames) {
  std::string previousCode;
  int highestInterest = 0;
  for (std::size_t i = 11; i < lines.size() - 1; ++i) {
    const std::string& line = lines[i];
    SCOPED_TRACE(line);
    ASSERT_GT(line.size(), 16u);
    const std::string code = line.substr(0, 4);  // columns 1 to 4
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(code[0])));
    EXPECT_TRUE(IsDigits(code.substr(1)));
    EXPECT_EQ(line[4], ' ');  // column 5
    const std::string earliest = line.substr(5, 4);
    const std::string latest = line.substr(10, 4);
    EXPECT_TRUE(IsDigits(earliest));  // columns 6 to 9
    EXPECT_TRUE(IsDigits(latest));    // columns 11 to 14
    EXPECT_LE(std::stoi(earliest), std::stoi(latest));
    EXPECT_TRUE(IsFlag(line[9]));   // column 10
    EXPECT_TRUE(IsFlag(line[14]));  // column 15
    EXPECT_EQ(line[14], ' ');
    if (line[9] == '*') {
      ++highestInterest;
    } else {
      EXPECT_EQ(line[9], ' ');
    }
    // From column 16: the surname, then places each introduced by \ or /.
    const std::size_t placeAt = line.find_first_of("\\/", 15);
    ASSERT_NE(placeAt, std::string::npos);
    // That the code is the surname's is checked against the coder itself
    // (tiny_tafel_soundex_test.cpp).
    EXPECT_GT(placeAt, 15u) << "a surname before the places";
    EXPECT_GT(code, previousCode) << "ascending order of code";
    previousCode = code;
  }
  EXPECT_EQ(highestInterest, 1);
}

}  // namespace
}  // namespace stirps::testing
