#include "relationship/common_ancestor_relationship.h"

#include <algorithm>
#include <cstdlib>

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

}  // namespace

std::optional<std::string> AcceptBoxNumber(std::string_view entry) {
  const auto begin = entry.find_first_not_of(' ');
  if (begin == std::string_view::npos) return std::nullopt;
  const std::string_view number = entry.substr(begin, entry.find_last_not_of(' ') + 1 - begin);
  if (!IsBoxNumber(number)) return std::nullopt;
  return std::string(number);
}

CommonAncestorAnswer CommonAncestorRelationship(std::string_view first, std::string_view second) {
  const BoxPosition a = PositionOf(first);
  const BoxPosition b = PositionOf(second);
  CommonAncestorAnswer answer{.first = std::string(first), .second = std::string(second), .kinship = {}};
  Kinship& kin = answer.kinship;
  if (a.generation == 0) {
    kin = {.kind = KinKind::Ancestor, .generations = b.generation};
  } else if (b.generation == 0) {
    kin = {.kind = KinKind::Descendant, .generations = a.generation};
  } else if (a.line != b.line && a.generation == b.generation) {
    kin = a.generation == 1 ? Kinship{.kind = KinKind::Sibling}
                            : Kinship{.kind = KinKind::Cousin, .degree = a.generation - 1, .removed = 0};
  } else if (a.line != b.line) {
    const int d = std::abs(a.generation - b.generation);
    if (a.generation == 1) {
      kin = {.kind = KinKind::UncleAunt, .generations = d};
    } else if (b.generation == 1) {
      kin = {.kind = KinKind::NephewNiece, .generations = d};
    } else {
      kin = {.kind = KinKind::Cousin, .degree = std::min(a.generation, b.generation) - 1, .removed = d};
    }
  } else if (b.generation >= a.generation) {
    kin = {.kind = KinKind::Ancestor, .generations = b.generation - a.generation};
  } else {
    kin = {.kind = KinKind::Descendant, .generations = a.generation - b.generation};
  }
  return answer;
}

}  // namespace stirps
