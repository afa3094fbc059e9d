// The sentences of "Relationship Between 2 Nos.", phrased from the facts of
// an AncestorRelationship for the screen and the command line alike.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ahnentafel/ahnentafel_relationship.h"

namespace stirps {

// What the ancestor is to the descendant, and on which side: "father",
// "grandmother on his/her father's side", "2nd great grandmother on her
// mother's side". A parent's side goes without saying.
std::string AncestorRelationName(const AncestorRelationship& r);

// The answer in rows no wider than `width`: each person's generation, then
// "No. 27 is No. 3's great grandmother" with "on her father's side" below.
// Where the numbers are so long that the farthest relation they could have
// (an 11th great grandparent) would not fit its row, a relation from great
// grandparent on is broken after its count instead: "No. 16383 is No.
// 1023's 2nd " (the blank kept) over "great grandmother on her mother's
// side".
std::vector<std::string> RelationshipRows(const AncestorRelationship& r, std::size_t width);

}  // namespace stirps
