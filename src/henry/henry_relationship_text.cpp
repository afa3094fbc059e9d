/*
 * Turns a line of descent into English sentences, the progenitor's first and then one for each
 * later person. The parent in each sentence is taken from the entry before, so the list must run
 * downward without gaps. The helpers put a blank before what they return, and the caller adds
 * none.
 */
#include "henry/henry_relationship_text.h"

#include "henry/henry_relationship_page.h"

namespace stirps {

std::string HenryOrdinalText(int childNumber) {
  const char* suffix = "th";
  // 11, 12 and 13 keep "th" although they end in 1, 2 and 3.
  if (childNumber % 100 < 11 || childNumber % 100 > 13) {
    // So 22 ends in "nd", while 111 leaves 11 after % 100 and keeps "th".
    switch (childNumber % 10) {
      case 1: suffix = "st"; break;
      case 2: suffix = "nd"; break;
      case 3: suffix = "rd"; break;
      default: break;
    }
  }
  return " " + std::to_string(childNumber) + suffix;
}

std::string HenryGenerationPhrase(int generation) {
  namespace page = henry_relationship_page;
  if (generation <= 3) return std::string(page::kGrandchild);
  if (generation == 4) return std::string(page::kGreatGrandchild);
  // Generation 5 is a 2nd great grandchild: one "great" for each generation
  // past the grandchildren, counted as an ordinal.
  return HenryOrdinalText(generation - 3) + std::string(page::kGreatGrandchild);
}

std::vector<std::string> HenryLineSentences(const std::vector<HenryPerson>& line) {
  namespace page = henry_relationship_page;
  std::vector<std::string> sentences;
  // An empty line gives no sentences; front() below needs at least one person.
  if (line.empty()) return sentences;
  const std::string& progenitor = line.front().number;
  sentences.push_back(std::string(page::kNo) + progenitor + std::string(page::kIsProgenitor));
  for (std::size_t i = 1; i < line.size(); ++i) {
    const HenryPerson& person = line[i];
    std::string sentence = std::string(page::kNo) + person.number + std::string(page::kIs) + line[i - 1].number +
                           std::string(page::kPossessive) + HenryOrdinalText(person.childNumber) +
                           std::string(page::kChild);
    // For generation 2 the parent is the progenitor, so a second clause would only say the same
    // again.
    if (person.generation >= 3) {
      sentence += std::string(page::kAnd) + progenitor + std::string(page::kPossessive) +
                  HenryGenerationPhrase(person.generation);
    }
    sentences.push_back(std::move(sentence));
  }
  return sentences;
}

}  // namespace stirps
