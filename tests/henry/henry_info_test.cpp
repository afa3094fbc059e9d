// "Henry System Information": that its facts agree with the Henry number
// reader, and that it leaves the screen as it found it. What the page shows
// is kept in the golden screens (tests/screens).
#include <gtest/gtest.h>

#include <string>

#include "henry/henry_info_page.h"
#include "henry/henry_number.h"
#include "henry/routines.h"
#include "support/harness.h"
#include "text/cp437.h"
#include "ui/toolkit.h"

namespace stirps::testing {
namespace {

std::string PageText() {
  std::string all;
  for (const PageLine& line : henry_info_page::kLines) all += Cp437ToUtf8(line.text) + "\n";
  return all;
}

// What the page promises is what the reader does.
TEST(HenryInfoPage, AgreesWithTheHenryNumberReader) {
  const std::string page = PageText();
  EXPECT_NE(page.find("35 children"), std::string::npos);
  EXPECT_NE(page.find("12 generations"), std::string::npos);
  EXPECT_NE(page.find("lower-case letters are converted to capital letters"), std::string::npos);
  EXPECT_EQ(HenryChildNumber('Z'), 35);
  EXPECT_EQ(kHenryMaxLength, 12);
  EXPECT_EQ(ParseHenryNumber("1z").number, "1Z");
}

TEST(ShowHenryInfo, AKeyClosesThePageAndRestoresTheScreen) {
  const auto show = [](Toolkit& ui) {
    ui.screen.SetColours(15, 1);
    ui.screen.Clear();
    ShowHenryInfo(ui);
  };
  Harness after("x");
  EXPECT_EQ(after.Run(show), RunEnd::Returned);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(after.Row(row), std::string(80, ' ')) << row;
  EXPECT_EQ(after.ui.windows.windowCount, 0);
}

}  // namespace
}  // namespace stirps::testing
