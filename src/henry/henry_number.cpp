#include "henry/henry_number.h"

#include <utility>

#include "henry/henry_relationship_page.h"

namespace stirps {

namespace {

bool IsDigit1To9(char c) { return c >= '1' && c <= '9'; }
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsSmall(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

HenryParse ParseHenryNumber(std::string_view text) {
  HenryParse result;
  result.number.assign(text);
  bool allAllowed = true;
  for (char& c : result.number) {
    if (IsSmall(c)) c = static_cast<char>(c - 'a' + 'A');
    if (!IsDigit1To9(c) && !IsCapital(c)) allAllowed = false;
  }
  const auto length = static_cast<int>(result.number.size());
  result.valid = allAllowed && length >= kHenryMinLength && length <= kHenryMaxLength;
  return result;
}

int HenryLetterValue(char letter) { return 10 + (letter - 'A'); }

int HenryChildNumber(char character) {
  return IsDigit1To9(character) ? character - '0' : HenryLetterValue(character);
}

std::string HenryOrdinalText(int childNumber) {
  const char* suffix = "th";
  // 11, 12 and 13 keep "th" although they end in 1, 2 and 3.
  if (childNumber % 100 < 11 || childNumber % 100 > 13) {
    switch (childNumber % 10) {
      case 1: suffix = "st"; break;
      case 2: suffix = "nd"; break;
      case 3: suffix = "rd"; break;
      default: break;
    }
  }
  return " " + std::to_string(childNumber) + suffix;
}

std::string HenryGenerationPhrase(int position) {
  namespace page = henry_relationship_page;
  if (position <= 3) return std::string(page::kGrandchild);
  if (position == 4) return std::string(page::kGreatGrandchild);
  // Position 5 is a 2nd great grandchild: one "great" for each generation
  // past the grandchildren, counted as an ordinal.
  return HenryOrdinalText(position - 3) + std::string(page::kGreatGrandchild);
}

std::vector<HenryAnswerRow> HenryAnswerRows(std::string_view number) {
  namespace page = henry_relationship_page;
  const auto prefix = [&](std::size_t i) { return std::string(number.substr(0, i)); };
  std::vector<HenryAnswerRow> rows;
  rows.push_back({std::string(page::kNo) + prefix(1) + std::string(page::kIsProgenitor), {}});
  for (std::size_t i = 2; i <= number.size(); ++i) {
    HenryAnswerRow row;
    row.line = std::string(page::kNo) + prefix(i) + std::string(page::kIs) + prefix(i - 1) +
               std::string(page::kPossessive) + HenryOrdinalText(HenryChildNumber(number[i - 1])) +
               std::string(page::kChild);
    if (i >= 3) {
      row.andText = std::string(page::kAnd) + prefix(1) + std::string(page::kPossessive) +
                    HenryGenerationPhrase(static_cast<int>(i));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace stirps
