#include "relationship/common_ancestor_relationship.h"

#include <algorithm>
#include <cstdlib>

#include "platform/cp437.h"

namespace stirps {

namespace {

struct BoxPosition {
  int generation;  // 0 for the common ancestor
  int line;        // 1 or 2; 0 for the common ancestor
};

// Only called with accepted numbers, so the text is "1" or generation
// digits followed by the line digit.
BoxPosition PositionOf(std::string_view number) {
  if (number == "1") return {0, 0};
  const int generation = std::atoi(std::string(number.substr(0, number.size() - 1)).c_str());
  return {generation, number.back() - '0'};
}

// The numbers of the box, each written one way only: "1", or a generation
// of 1 to 10 without leading zeros followed by the line digit.
bool IsBoxNumber(std::string_view number) {
  if (number == "1") return true;
  if (number.size() < 2) return false;
  const char line = number.back();
  if (line != '1' && line != '2') return false;
  const std::string_view generation = number.substr(0, number.size() - 1);
  return generation == "10" || (generation.size() == 1 && generation[0] >= '1' && generation[0] <= '9');
}

std::string Text(std::string_view s) { return std::string(s); }

// The numbers these tables count with are single digits wherever they are
// spelt as figures.
std::string Figure(int n) { return std::to_string(n); }

}  // namespace

std::optional<std::string> AcceptBoxNumber(std::string_view entry) {
  const auto begin = entry.find_first_not_of(' ');
  if (begin == std::string_view::npos) return std::nullopt;
  const std::string_view number = entry.substr(begin, entry.find_last_not_of(' ') + 1 - begin);
  if (!IsBoxNumber(number)) return std::nullopt;
  return std::string(number);
}

std::string DirectLinePhrase(std::string_view word, int d) {
  switch (d) {
    case 1: return Text(word);
    case 2: return Text("grand"_cp) + Text(word);
    case 3: return Text("great grand"_cp) + Text(word);
    case 4: return Text("second great grand"_cp) + Text(word);
    case 5: return Text("third great grand"_cp) + Text(word);
    default: return Figure(d - 2) + Text("th great grand"_cp) + Text(word);
  }
}

std::string SameGenerationPhrase(int g) {
  switch (g) {
    case 1: return Text("siblings"_cp);
    case 2: return Text("first cousins"_cp);
    case 3: return Text("second cousins"_cp);
    case 4: return Text("third cousins"_cp);
    default: return " " + Figure(g - 1) + Text("th cousins"_cp);
  }
}

std::string UncleAuntPhrase(int d) {
  const std::string uncle(Text("uncle/aunt"_cp));
  switch (d) {
    case 1: return uncle;
    case 2: return Text("great "_cp) + uncle;
    case 3: return Text("great great "_cp) + uncle;
    case 4: return Text("third great "_cp) + uncle;
    case 5: return Text("fourth great "_cp) + uncle;
    default: return Figure(d - 1) + Text("th great "_cp) + uncle;
  }
}

std::string CousinRemovedPhrase(int m, int d) {
  std::string cousin;
  switch (m) {
    case 2: cousin = Text("first cousin, "_cp); break;
    case 3: cousin = Text("second cousin, "_cp); break;
    case 4: cousin = Text("third cousin, "_cp); break;
    default: cousin = " " + Figure(m - 1) + Text("th cousin, "_cp); break;
  }
  switch (d) {
    case 1: return cousin + Text("once removed"_cp);
    case 2: return cousin + Text("twice removed"_cp);
    default: return cousin + Figure(d) + Text(" times removed"_cp);
  }
}

CommonAncestorAnswer CommonAncestorRelationship(std::string_view first, std::string_view second) {
  const BoxPosition a = PositionOf(first);
  const BoxPosition b = PositionOf(second);
  CommonAncestorAnswer answer;
  answer.firstLine = Text("No. "_cp) + Text(first) + Text(" is No. "_cp) + Text(second) + Text("'s"_cp);
  if (a.generation == 0) {
    answer.phrase = DirectLinePhrase("parent"_cp, b.generation);
  } else if (b.generation == 0) {
    answer.phrase = DirectLinePhrase("child"_cp, a.generation);
  } else if (a.line != b.line && a.generation == b.generation) {
    answer.firstLine = Text("No. "_cp) + Text(first) + Text(" and No. "_cp) + Text(second) + Text(" are"_cp);
    answer.phrase = SameGenerationPhrase(a.generation);
  } else if (a.line != b.line) {
    const int d = std::abs(a.generation - b.generation);
    if (a.generation == 1) {
      answer.phrase = UncleAuntPhrase(d);
    } else if (b.generation == 1) {
      answer.phrase = DirectLinePhrase("nephew/niece"_cp, d);
    } else {
      answer.phrase = CousinRemovedPhrase(std::min(a.generation, b.generation), d);
    }
  } else if (b.generation >= a.generation) {
    answer.phrase = DirectLinePhrase("parent"_cp, b.generation - a.generation);
  } else {
    answer.phrase = DirectLinePhrase("child"_cp, a.generation - b.generation);
  }
  return answer;
}

}  // namespace stirps
