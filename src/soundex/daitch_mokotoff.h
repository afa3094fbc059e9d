// Daitch-Mokotoff Soundex: the six-digit codes of a surname, one for each
// way of reading its two-way letter groups.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stirps {

inline constexpr std::size_t kDmCodeLength = 6;
using DmCode = std::array<char, kDmCodeLength>;  // the digits '0'..'9'

// A name as the chart reads it is a sequence of letters: the capitals A to
// Z, and the chart's three letters of its own, which code page 437 lacks
// and so only the command line can give. They follow Z, so that every
// letter is a byte from 'A' to kLastDmLetter.
inline constexpr char kDmAOgonek = '[';   // Ą
inline constexpr char kDmEOgonek = '\\';  // Ę
inline constexpr char kDmTCedilla = ']';  // Ţ, also written Ț
inline constexpr char kLastDmLetter = kDmTCedilla;

// What bounds the work. The readings of a name are followed side by side
// and those that have come to the same point are merged, so a name of 255
// C's has 12 codes, not 2^255, and real names follow a handful at once.
// Past two caps a name is absurd: letters after the first kDmMaxLetters
// (as many as an entry holds) are not coded, and once kDmMaxWork partial
// readings have been looked at, only the first reading still open goes on,
// with the first reading of each group after it, so that a name built to
// branch at every letter gets the codes found until then and one more.
// Time and memory are thus bounded for any input (well under a
// millisecond; bench/dm_rate.py measures it).
inline constexpr std::size_t kDmMaxLetters = 255;
inline constexpr std::size_t kDmMaxWork = 16384;

struct DaitchMokotoffResult {
  // False: nothing to code, refused as for American Soundex (recommended
  // where calculators differ; commons-codec answers 000000).
  bool hasLetters = false;
  std::vector<DmCode> codes;  // sorted ascending, each once; empty without letters
};

// The letters of a code page 437 text appended to `letters`: a to z as
// capitals, the page's own letters with marks as their base letters (ä as
// A, ß as S, Æ as AE); everything else (blanks, hyphens, apostrophes,
// digits, other scripts) is left out, so "Nowy Targ" is read as NOWYTARG
// (recommended where calculators differ: commons-codec keeps a hyphen,
// which splits the groups around it).
void AppendDmLetters(std::string& letters, std::string_view name);

// The chart's letter of its own for a character that code page 437 lacks
// (Ą, Ę, Ţ, Ț in either case), or 0 for any other.
char DmOwnLetter(char32_t u);

// A name typed in UTF-8 (on the command line), read both as the screen
// stores it (text, code page 437) and as the chart's letters, in which Ą,
// Ę and Ţ keep rows of their own.
struct DmTypedName {
  std::string text;
  std::string letters;
};
// Reads into `name`, reusing its memory.
void ReadDmTypedName(std::string_view utf8, DmTypedName& name);

// Codes names one after another, reusing its memory, for long lists.
class DaitchMokotoffCoder {
 public:
  // The codes of a letter sequence; valid until the next call.
  const DaitchMokotoffResult& CodeLetters(std::string_view letters);

 private:
  struct Reading;
  DaitchMokotoffResult result_;
  std::vector<std::uint64_t> readings_, next_;
  std::vector<std::uint32_t> finished_;
};

// The codes of a name in code page 437, as the screen stores it.
DaitchMokotoffResult DaitchMokotoffCodes(std::string_view name);

// Where a name's shown part begins: its first letter (what goes before it
// is not shown); the name's size when it has none.
std::size_t DmNameStart(std::string_view name);

// The name as shown: from its first letter, which is a capital.
std::string DmShownName(std::string_view name);

}  // namespace stirps
