// How one descendant of a common ancestor is related to another, from the
// numbers the box gives them: 1 is the ancestor; otherwise the generation
// below the ancestor (1 to 10) followed by the line digit (1 = Line A,
// 2 = Line B).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace stirps {

// The box number an entry names: the entry with the blanks around it
// dropped, when that is exactly one of 1, 11, 12, 21, 22, ... 101, 102.
// Anything else ("11.1", "012", "21x", "2", "") names no one.
std::optional<std::string> AcceptBoxNumber(std::string_view entry);

struct CommonAncestorAnswer {
  std::string firstLine;  // "No. 21 is No. 32's" or "No. 21 and No. 22 are"
  std::string phrase;     // "first cousin, once removed"
};

// The answer for two different accepted box numbers, first person first.
CommonAncestorAnswer CommonAncestorRelationship(std::string_view first, std::string_view second);

// The phrases the answer is made of.
// word "parent", "child" or, seen from a descendant of the other line,
// "nephew/niece"; d, the generations between them, 1 to 10.
std::string DirectLinePhrase(std::string_view word, int d);
// Two persons of generation g (1 to 10) on different lines.
std::string SameGenerationPhrase(int g);
// A child of the ancestor and a descendant d generations further down the
// other line (d 1 to 9), seen from the child.
std::string UncleAuntPhrase(int d);
// Different lines, the nearer person in generation m (2 to 9), the other d
// generations further down (1 to 8).
std::string CousinRemovedPhrase(int m, int d);

}  // namespace stirps
