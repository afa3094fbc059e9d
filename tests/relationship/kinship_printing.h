// How a failing test shows a Kinship.
#pragma once

#include <ostream>

#include "relationship/kinship.h"

namespace stirps {

inline std::ostream& operator<<(std::ostream& os, const Kinship& k) {
  return os << "{kind " << static_cast<int>(k.kind) << ", generations " << k.generations << ", degree " << k.degree
            << ", removed " << k.removed << "}";
}

}  // namespace stirps
