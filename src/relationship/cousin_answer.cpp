#include "relationship/cousin_answer.h"

#include <string_view>

#include "platform/cp437.h"
#include "ui/readings.h"

namespace stirps {

namespace {

// Indexed by the left number. The chart's descendant rows stop at 4, so
// the fifth names the ancestor alone.
constexpr std::array<std::string_view, 6> kRelativeText = {
    ""_cp,
    "child/parent's"_cp,
    "grandchild/grandparent's"_cp,
    "great grandchild/grandparent's"_cp,
    "great great grandchild/grandparent's"_cp,
    "great great great grandparent's"_cp,
};

constexpr std::array<std::string_view, 6> kRemovalWord = {
    ""_cp, "once"_cp, "twice"_cp, "three times"_cp, "four times"_cp, "five times"_cp,
};

// Indexed by the top number.
constexpr std::array<std::string_view, 6> kOrdinal = {
    ""_cp, "first"_cp, "second"_cp, "third"_cp, "fourth"_cp, "fifth"_cp,
};

}  // namespace

bool IsCousinNumber(double value) { return IsWholeNumber(value) && value >= 1 && value <= 5; }

std::array<std::string, 3> CousinAnswer(int left, int top) {
  const auto l = static_cast<std::size_t>(left);
  const auto t = static_cast<std::size_t>(top);
  const std::string ordinal(kOrdinal.at(t));
  return {
      std::string("Your "_cp) + std::string(kRelativeText.at(l)),
      ordinal + std::string(" cousin is your"_cp),
      ordinal + std::string(" cousin, "_cp) + std::string(kRemovalWord.at(l)) + std::string(" removed"_cp),
  };
}

}  // namespace stirps
