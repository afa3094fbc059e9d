// "Henry System Information": the page's shape, that its facts agree with
// the Henry number reader, and that it leaves the screen as it found it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "henry/henry_info_page.h"
#include "henry/henry_number.h"
#include "henry/routines.h"
#include "platform/cp437.h"
#include "support/harness.h"
#include "ui/toolkit.h"

namespace stirps::testing {
namespace {

std::string PageText() {
  std::string all;
  for (const PageLine& line : henry_info_page::kLines) all += Cp437ToUtf8(line.text) + "\n";
  return all;
}

TEST(HenryInfoPage, RowsFitTheWindowAndParagraphsOpenAsLaidOut) {
  std::vector<std::string_view> rows;
  for (const PageLine& line : henry_info_page::kLines) rows.push_back(line.text);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    EXPECT_LE(rows[r].size(), 73u) << "row " << r + 1;
    const bool opensParagraph = r == 8 || r == 11 || r == 16;
    EXPECT_EQ(rows[r].substr(0, 3) == "   " && rows[r][3] != ' ', opensParagraph) << "row " << r + 1;
  }
  EXPECT_TRUE(rows[8].starts_with("   THE D'ABOVILLE SYSTEM:"));
  EXPECT_TRUE(rows[11].starts_with("   THE MODIFIED HENRY SYSTEM."));
}

TEST(HenryInfoPage, KeepsTheQuotedTexts) {
  const std::string page = PageText();
  for (const char* quoted : {"[or sometimes another number]", "111(10)", "111(10)1", "1.1.1.10.6.",
                             "`Henry parser'", "`Henry'", "`d'Aboville'", "`Modified Henry'", "1935"}) {
    EXPECT_NE(page.find(quoted), std::string::npos) << quoted;
  }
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

TEST(ShowHenryInfo, ShowsThePageUntilAKeyThenRestoresTheScreen) {
  Harness h;
  const auto show = [](Toolkit& p) {
    p.screen.SetColours(15, 1);
    p.screen.Clear();
    ShowHenryInfo(p);
  };
  EXPECT_EQ(h.Run(show), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(2, 2, 76).substr(0, 3), "┌");
  EXPECT_NE(h.Row(2).find("─ Henry-Type Numbering Systems ─"), std::string::npos);
  for (int r = 1; r <= 20; ++r) {
    EXPECT_EQ(h.Text(r + 2, 2, 1), "│") << r;
    const std::string_view text = henry_info_page::kLines[static_cast<std::size_t>(r - 1)].text;
    EXPECT_EQ(h.Text(r + 2, 4, 73), Cp437ToUtf8(text) + std::string(73 - text.size(), ' '))
        << r;
    EXPECT_EQ(h.Text(r + 2, 77, 1), "│") << r;
  }
  EXPECT_NE(h.Row(23).find("─ Press ENTER to Continue ─"), std::string::npos);
  EXPECT_EQ(h.Attr(3, 4), 0x0E);

  Harness after("x");
  EXPECT_EQ(after.Run(show), RunEnd::Returned);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(after.Row(row), std::string(80, ' ')) << row;
  EXPECT_EQ(after.ui.windows.windowCount, 0);
}

}  // namespace
}  // namespace stirps::testing
