// What one person is to another, whatever words a calculator names it with.
#pragma once

namespace stirps {

enum class KinKind {
  Ancestor,    // a parent, grandparent, ...
  Descendant,  // a child, grandchild, ...
  Sibling,
  Cousin,       // of some degree, perhaps removed
  UncleAunt,    // or a great uncle/aunt, ...
  NephewNiece,  // or a grandnephew/niece, ...
};

struct Kinship {
  KinKind kind = KinKind::Sibling;
  // Generations apart for all but siblings and cousins: 1 for a parent,
  // child, uncle/aunt or nephew/niece, 2 for a grandparent, ...
  int generations = 0;
  int degree = 0;   // a cousin's: 1 for a first cousin
  int removed = 0;  // a cousin's generations apart
  bool operator==(const Kinship&) const = default;
};

}  // namespace stirps
