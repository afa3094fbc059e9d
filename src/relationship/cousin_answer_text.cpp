#include "relationship/cousin_answer_text.h"

#include <string_view>

#include "text/cp437.h"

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

std::string Ordinal(int n) { return std::string(kOrdinal.at(static_cast<std::size_t>(n))); }

// "child", "grandchild", "great grandchild", "great great grandchild", ...
// for one to several generations.
std::string Generations(std::string_view word, int d) {
  std::string out;
  for (int i = 2; i < d; ++i) out += "great ";
  if (d >= 2) out += "grand";
  out += word;
  return out;
}

}  // namespace

std::string CousinKinName(const Kinship& kin) {
  switch (kin.kind) {
    case KinKind::Cousin:
      return Ordinal(kin.degree) + " cousin, " + std::string(kRemovalWord.at(static_cast<std::size_t>(kin.removed))) +
             " removed";
    case KinKind::NephewNiece: return Generations("nephew/niece"_cp, kin.generations);
    case KinKind::Descendant: return Generations("child"_cp, kin.generations);
    case KinKind::Ancestor: return Generations("parent"_cp, kin.generations);
    // The chart names neither; they are here for the sake of a whole list.
    case KinKind::Sibling: return "sibling";
    case KinKind::UncleAunt: return Generations("uncle/aunt"_cp, kin.generations);
  }
  return {};
}

std::array<std::string, 3> CousinReadingPhrases(const CousinReading& reading) {
  const std::string relative =
      Generations(reading.relative.kind == KinKind::Ancestor ? "parent"_cp : "child"_cp, reading.relative.generations);
  return {"Your " + relative + "'s", Ordinal(reading.cousinDegree) + " cousin is your", CousinKinName(reading.toYou)};
}

}  // namespace stirps
