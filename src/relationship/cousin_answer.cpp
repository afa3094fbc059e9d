#include "relationship/cousin_answer.h"

#include <string_view>

#include "platform/cp437.h"
#include "text/readings.h"

namespace stirps {

namespace {

// Indexed by a count of generations, the left number above all.
constexpr std::array<std::string_view, 6> kRemovalWord = {
    ""_cp, "once"_cp, "twice"_cp, "three times"_cp, "four times"_cp, "five times"_cp,
};

// Indexed by a degree of cousinship, the top number above all.
constexpr std::array<std::string_view, 6> kOrdinal = {
    ""_cp, "first"_cp, "second"_cp, "third"_cp, "fourth"_cp, "fifth"_cp,
};

std::string Text(std::string_view s) { return std::string(s); }

std::string Ordinal(int n) { return Text(kOrdinal.at(static_cast<std::size_t>(n))); }

std::string CousinRemoved(int degree, int removed) {
  return Ordinal(degree) + Text(" cousin, "_cp) + Text(kRemovalWord.at(static_cast<std::size_t>(removed))) +
         Text(" removed"_cp);
}

// "child", "grandchild", "great grandchild", "great great grandchild", ...
// for one to several generations.
std::string Generations(std::string_view word, int d) {
  std::string out;
  for (int i = 2; i < d; ++i) out += Text("great "_cp);
  if (d >= 2) out += Text("grand"_cp);
  return out + Text(word);
}

CousinReading Reading(std::string relative, int top, std::string relationship) {
  return {Text("Your "_cp) + relative + Text("'s"_cp), Ordinal(top) + Text(" cousin is your"_cp),
          std::move(relationship)};
}

}  // namespace

bool IsCousinNumber(double value) { return IsWholeNumber(value) && value >= 1 && value <= 5; }

CousinReading AncestorReading(int left, int top) {
  return Reading(Generations("parent"_cp, left), top, CousinRemoved(top, left));
}

CousinReading DescendantReading(int left, int top) {
  // The relative and its cousin of degree `top` share an ancestor top + 1
  // generations above them, which is this many generations above You.
  const int sharedAbove = top + 1 - left;
  std::string relationship;
  if (sharedAbove >= 2) {
    relationship = CousinRemoved(sharedAbove - 1, left);
  } else if (sharedAbove == 1) {
    relationship = Generations("nephew/niece"_cp, left);
  } else {
    relationship = Generations("child"_cp, left);  // of the relative's own generation
  }
  return Reading(Generations("child"_cp, left), top, std::move(relationship));
}

std::vector<std::string> CousinAnswer(int left, int top) {
  const CousinReading above = AncestorReading(left, top);
  std::vector<std::string> rows(above.begin(), above.end());
  if (left <= kDeepestDescendantRow) {
    const CousinReading below = DescendantReading(left, top);
    rows.emplace_back();
    rows.insert(rows.end(), below.begin(), below.end());
  }
  return rows;
}

}  // namespace stirps
