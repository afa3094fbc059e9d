// The Tiny Tafel example against the program's own Soundex coder: a reader
// who codes each surname with "Soundex Code from Name" gets the code the
// data line starts with.
#include <gtest/gtest.h>

#include <string>

#include "ahnentafel/tiny_tafel_page.h"
#include "soundex/soundex_code.h"

namespace stirps {
namespace {

TEST(TinyTafelAgainstCoder, DataLinesCarryTheCoderSoundexCodes) {
  int dataLines = 0;
  for (const auto& line : tiny_tafel_page::kExampleLines) {
    const std::string text(line.text);
    if (text.size() < 16 || text[4] != ' ') continue;  // header lines: a code letter and a blank
    ++dataLines;
    const std::string surname = text.substr(15, text.find_first_of("\\/", 15) - 15);
    EXPECT_EQ(ComputeSoundex(surname).code, text.substr(0, 4)) << surname;
  }
  EXPECT_EQ(dataLines, 9);
}

}  // namespace
}  // namespace stirps
