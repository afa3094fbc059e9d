// How one descendant of a common ancestor is related to another, from the
// numbers the box gives them: 1 is the ancestor; otherwise the generation
// below the ancestor (1 to 10) followed by the line digit (1 = Line A,
// 2 = Line B).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "relationship/kinship.h"

namespace stirps {

// The box number an entry names: the entry with the blanks around it
// dropped, when that is exactly one of 1, 11, 12, 21, 22, ... 101, 102.
// Anything else ("11.1", "012", "21x", "2", "") names no one.
std::optional<std::string> AcceptBoxNumber(std::string_view entry);

struct CommonAncestorAnswer {
  std::string first;  // the box numbers, as accepted
  std::string second;
  Kinship kinship;  // what the first person is to the second
};

// The answer for two different accepted box numbers, first person first.
CommonAncestorAnswer CommonAncestorRelationship(std::string_view first, std::string_view second);

}  // namespace stirps
