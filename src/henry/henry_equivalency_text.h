// The sentence of "Henry No. Equivalencies", phrased from a letter for the
// screen and the command line alike.
#pragma once

#include <string>

namespace stirps {

// The answer's two phrases, which read as one sentence: "The number
// equivalent of the letter K" "in the Modified Henry system is 20".
struct HenryEquivalencyWording {
  std::string letter;
  std::string value;
};

// For a capital A to Z.
HenryEquivalencyWording PhraseHenryEquivalency(char letter);

}  // namespace stirps
