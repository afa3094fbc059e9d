// Latin letters with marks that code page 437 lacks, and what each is
// stored as when typed: its base letter (Ł as L, Ő as O), as the letters
// a user without the key would have typed. Made by
// scripts/make-marked-letters from the characters' Unicode names
// (Unicode 14.0.0); sorted, for a binary search.
#pragma once

#include <string_view>

#include "text/cp437.h"

namespace stirps {

struct MarkedLetter {
  // The search key. Entries must ascend by code point, not by alphabet: ſ (U+017F) follows ž
  // (U+017E), and Ẁ (U+1E80) stands far behind Ŵ (U+0174). The lookup is a lower_bound followed by
  // a test for equality, so a letter out of its place can be missed and stored as ■ although it is
  // listed. Case is not folded, so capital and small letters need entries of their own, and Ǆ, ǅ
  // and ǆ need three. The field holds a single code point: a plain letter followed by a separate
  // combining mark does not match the entry for the combined letter.
  char32_t ch;
  // The length must be 1 or 2, because the reader copies the codes into the two-element array of
  // TypedCharacter without checking, and an empty text would make the typed letter vanish. The _cp
  // suffix matters even for one letter: ẞ is stored as ß, a single code 225, while a plain "ß"
  // literal in UTF-8 would be two bytes and show as two wrong glyphs. The result need not be ASCII
  // either, as Ǣ becomes Æ, code 146. The view points at characters _cp keeps for the whole run;
  // text from a temporary would leave it dangling.
  std::string_view storedAs;  // code page 437: one letter, or two for a ligature
};

// Laid out by the generator, not the formatter.
// clang-format off
inline constexpr MarkedLetter kMarkedLetters[] = {
    {U'À', "A"_cp}, {U'Á', "A"_cp}, {U'Â', "A"_cp}, {U'Ã', "A"_cp}, {U'È', "E"_cp}, {U'Ê', "E"_cp},
    {U'Ë', "E"_cp}, {U'Ì', "I"_cp}, {U'Í', "I"_cp}, {U'Î', "I"_cp}, {U'Ï', "I"_cp}, {U'Ð', "D"_cp},
    {U'Ò', "O"_cp}, {U'Ó', "O"_cp}, {U'Ô', "O"_cp}, {U'Õ', "O"_cp}, {U'Ø', "O"_cp}, {U'Ù', "U"_cp},
    {U'Ú', "U"_cp}, {U'Û', "U"_cp}, {U'Ý', "Y"_cp}, {U'ã', "a"_cp}, {U'ð', "d"_cp}, {U'õ', "o"_cp},
    {U'ø', "o"_cp}, {U'ý', "y"_cp}, {U'Ā', "A"_cp}, {U'ā', "a"_cp}, {U'Ă', "A"_cp}, {U'ă', "a"_cp},
    {U'Ą', "A"_cp}, {U'ą', "a"_cp}, {U'Ć', "C"_cp}, {U'ć', "c"_cp}, {U'Ĉ', "C"_cp}, {U'ĉ', "c"_cp},
    {U'Ċ', "C"_cp}, {U'ċ', "c"_cp}, {U'Č', "C"_cp}, {U'č', "c"_cp}, {U'Ď', "D"_cp}, {U'ď', "d"_cp},
    {U'Đ', "D"_cp}, {U'đ', "d"_cp}, {U'Ē', "E"_cp}, {U'ē', "e"_cp}, {U'Ĕ', "E"_cp}, {U'ĕ', "e"_cp},
    {U'Ė', "E"_cp}, {U'ė', "e"_cp}, {U'Ę', "E"_cp}, {U'ę', "e"_cp}, {U'Ě', "E"_cp}, {U'ě', "e"_cp},
    {U'Ĝ', "G"_cp}, {U'ĝ', "g"_cp}, {U'Ğ', "G"_cp}, {U'ğ', "g"_cp}, {U'Ġ', "G"_cp}, {U'ġ', "g"_cp},
    {U'Ģ', "G"_cp}, {U'ģ', "g"_cp}, {U'Ĥ', "H"_cp}, {U'ĥ', "h"_cp}, {U'Ħ', "H"_cp}, {U'ħ', "h"_cp},
    {U'Ĩ', "I"_cp}, {U'ĩ', "i"_cp}, {U'Ī', "I"_cp}, {U'ī', "i"_cp}, {U'Ĭ', "I"_cp}, {U'ĭ', "i"_cp},
    {U'Į', "I"_cp}, {U'į', "i"_cp}, {U'İ', "I"_cp}, {U'ı', "i"_cp}, {U'Ĳ', "IJ"_cp}, {U'ĳ', "ij"_cp},
    {U'Ĵ', "J"_cp}, {U'ĵ', "j"_cp}, {U'Ķ', "K"_cp}, {U'ķ', "k"_cp}, {U'Ĺ', "L"_cp}, {U'ĺ', "l"_cp},
    {U'Ļ', "L"_cp}, {U'ļ', "l"_cp}, {U'Ľ', "L"_cp}, {U'ľ', "l"_cp}, {U'Ŀ', "L"_cp}, {U'ŀ', "l"_cp},
    {U'Ł', "L"_cp}, {U'ł', "l"_cp}, {U'Ń', "N"_cp}, {U'ń', "n"_cp}, {U'Ņ', "N"_cp}, {U'ņ', "n"_cp},
    {U'Ň', "N"_cp}, {U'ň', "n"_cp}, {U'Ō', "O"_cp}, {U'ō', "o"_cp}, {U'Ŏ', "O"_cp}, {U'ŏ', "o"_cp},
    {U'Ő', "O"_cp}, {U'ő', "o"_cp}, {U'Œ', "OE"_cp}, {U'œ', "oe"_cp}, {U'Ŕ', "R"_cp}, {U'ŕ', "r"_cp},
    {U'Ŗ', "R"_cp}, {U'ŗ', "r"_cp}, {U'Ř', "R"_cp}, {U'ř', "r"_cp}, {U'Ś', "S"_cp}, {U'ś', "s"_cp},
    {U'Ŝ', "S"_cp}, {U'ŝ', "s"_cp}, {U'Ş', "S"_cp}, {U'ş', "s"_cp}, {U'Š', "S"_cp}, {U'š', "s"_cp},
    {U'Ţ', "T"_cp}, {U'ţ', "t"_cp}, {U'Ť', "T"_cp}, {U'ť', "t"_cp}, {U'Ŧ', "T"_cp}, {U'ŧ', "t"_cp},
    {U'Ũ', "U"_cp}, {U'ũ', "u"_cp}, {U'Ū', "U"_cp}, {U'ū', "u"_cp}, {U'Ŭ', "U"_cp}, {U'ŭ', "u"_cp},
    {U'Ů', "U"_cp}, {U'ů', "u"_cp}, {U'Ű', "U"_cp}, {U'ű', "u"_cp}, {U'Ų', "U"_cp}, {U'ų', "u"_cp},
    {U'Ŵ', "W"_cp}, {U'ŵ', "w"_cp}, {U'Ŷ', "Y"_cp}, {U'ŷ', "y"_cp}, {U'Ÿ', "Y"_cp}, {U'Ź', "Z"_cp},
    {U'ź', "z"_cp}, {U'Ż', "Z"_cp}, {U'ż', "z"_cp}, {U'Ž', "Z"_cp}, {U'ž', "z"_cp}, {U'ſ', "s"_cp},
    {U'ƀ', "b"_cp}, {U'Ɓ', "B"_cp}, {U'Ƃ', "B"_cp}, {U'ƃ', "b"_cp}, {U'Ƈ', "C"_cp}, {U'ƈ', "c"_cp},
    {U'Ɗ', "D"_cp}, {U'Ƌ', "D"_cp}, {U'ƌ', "d"_cp}, {U'Ƒ', "F"_cp}, {U'Ɠ', "G"_cp}, {U'Ɨ', "I"_cp},
    {U'Ƙ', "K"_cp}, {U'ƙ', "k"_cp}, {U'ƚ', "l"_cp}, {U'Ɲ', "N"_cp}, {U'ƞ', "n"_cp}, {U'Ɵ', "O"_cp},
    {U'Ơ', "O"_cp}, {U'ơ', "o"_cp}, {U'Ƥ', "P"_cp}, {U'ƥ', "p"_cp}, {U'ƫ', "t"_cp}, {U'Ƭ', "T"_cp},
    {U'ƭ', "t"_cp}, {U'Ʈ', "T"_cp}, {U'Ư', "U"_cp}, {U'ư', "u"_cp}, {U'Ʋ', "V"_cp}, {U'Ƴ', "Y"_cp},
    {U'ƴ', "y"_cp}, {U'Ƶ', "Z"_cp}, {U'ƶ', "z"_cp}, {U'Ǆ', "DZ"_cp}, {U'ǅ', "Dz"_cp}, {U'ǆ', "dz"_cp},
    {U'Ǉ', "LJ"_cp}, {U'ǈ', "Lj"_cp}, {U'ǉ', "lj"_cp}, {U'Ǌ', "NJ"_cp}, {U'ǋ', "Nj"_cp}, {U'ǌ', "nj"_cp},
    {U'Ǎ', "A"_cp}, {U'ǎ', "a"_cp}, {U'Ǐ', "I"_cp}, {U'ǐ', "i"_cp}, {U'Ǒ', "O"_cp}, {U'ǒ', "o"_cp},
    {U'Ǔ', "U"_cp}, {U'ǔ', "u"_cp}, {U'Ǖ', "U"_cp}, {U'ǖ', "u"_cp}, {U'Ǘ', "U"_cp}, {U'ǘ', "u"_cp},
    {U'Ǚ', "U"_cp}, {U'ǚ', "u"_cp}, {U'Ǜ', "U"_cp}, {U'ǜ', "u"_cp}, {U'Ǟ', "A"_cp}, {U'ǟ', "a"_cp},
    {U'Ǡ', "A"_cp}, {U'ǡ', "a"_cp}, {U'Ǣ', "Æ"_cp}, {U'ǣ', "æ"_cp}, {U'Ǥ', "G"_cp}, {U'ǥ', "g"_cp},
    {U'Ǧ', "G"_cp}, {U'ǧ', "g"_cp}, {U'Ǩ', "K"_cp}, {U'ǩ', "k"_cp}, {U'Ǫ', "O"_cp}, {U'ǫ', "o"_cp},
    {U'Ǭ', "O"_cp}, {U'ǭ', "o"_cp}, {U'ǰ', "j"_cp}, {U'Ǳ', "DZ"_cp}, {U'ǲ', "Dz"_cp}, {U'ǳ', "dz"_cp},
    {U'Ǵ', "G"_cp}, {U'ǵ', "g"_cp}, {U'Ǹ', "N"_cp}, {U'ǹ', "n"_cp}, {U'Ǻ', "A"_cp}, {U'ǻ', "a"_cp},
    {U'Ǽ', "Æ"_cp}, {U'ǽ', "æ"_cp}, {U'Ǿ', "O"_cp}, {U'ǿ', "o"_cp}, {U'Ȁ', "A"_cp}, {U'ȁ', "a"_cp},
    {U'Ȃ', "A"_cp}, {U'ȃ', "a"_cp}, {U'Ȅ', "E"_cp}, {U'ȅ', "e"_cp}, {U'Ȇ', "E"_cp}, {U'ȇ', "e"_cp},
    {U'Ȉ', "I"_cp}, {U'ȉ', "i"_cp}, {U'Ȋ', "I"_cp}, {U'ȋ', "i"_cp}, {U'Ȍ', "O"_cp}, {U'ȍ', "o"_cp},
    {U'Ȏ', "O"_cp}, {U'ȏ', "o"_cp}, {U'Ȑ', "R"_cp}, {U'ȑ', "r"_cp}, {U'Ȓ', "R"_cp}, {U'ȓ', "r"_cp},
    {U'Ȕ', "U"_cp}, {U'ȕ', "u"_cp}, {U'Ȗ', "U"_cp}, {U'ȗ', "u"_cp}, {U'Ș', "S"_cp}, {U'ș', "s"_cp},
    {U'Ț', "T"_cp}, {U'ț', "t"_cp}, {U'Ȟ', "H"_cp}, {U'ȟ', "h"_cp}, {U'Ƞ', "N"_cp}, {U'ȡ', "d"_cp},
    {U'Ȥ', "Z"_cp}, {U'ȥ', "z"_cp}, {U'Ȧ', "A"_cp}, {U'ȧ', "a"_cp}, {U'Ȩ', "E"_cp}, {U'ȩ', "e"_cp},
    {U'Ȫ', "O"_cp}, {U'ȫ', "o"_cp}, {U'Ȭ', "O"_cp}, {U'ȭ', "o"_cp}, {U'Ȯ', "O"_cp}, {U'ȯ', "o"_cp},
    {U'Ȱ', "O"_cp}, {U'ȱ', "o"_cp}, {U'Ȳ', "Y"_cp}, {U'ȳ', "y"_cp}, {U'ȴ', "l"_cp}, {U'ȵ', "n"_cp},
    {U'ȶ', "t"_cp}, {U'ȷ', "j"_cp}, {U'Ⱥ', "A"_cp}, {U'Ȼ', "C"_cp}, {U'ȼ', "c"_cp}, {U'Ƚ', "L"_cp},
    {U'Ⱦ', "T"_cp}, {U'ȿ', "s"_cp}, {U'ɀ', "z"_cp}, {U'Ƀ', "B"_cp}, {U'Ɇ', "E"_cp}, {U'ɇ', "e"_cp},
    {U'Ɉ', "J"_cp}, {U'ɉ', "j"_cp}, {U'ɋ', "q"_cp}, {U'Ɍ', "R"_cp}, {U'ɍ', "r"_cp}, {U'Ɏ', "Y"_cp},
    {U'ɏ', "y"_cp}, {U'Ḁ', "A"_cp}, {U'ḁ', "a"_cp}, {U'Ḃ', "B"_cp}, {U'ḃ', "b"_cp}, {U'Ḅ', "B"_cp},
    {U'ḅ', "b"_cp}, {U'Ḇ', "B"_cp}, {U'ḇ', "b"_cp}, {U'Ḉ', "C"_cp}, {U'ḉ', "c"_cp}, {U'Ḋ', "D"_cp},
    {U'ḋ', "d"_cp}, {U'Ḍ', "D"_cp}, {U'ḍ', "d"_cp}, {U'Ḏ', "D"_cp}, {U'ḏ', "d"_cp}, {U'Ḑ', "D"_cp},
    {U'ḑ', "d"_cp}, {U'Ḓ', "D"_cp}, {U'ḓ', "d"_cp}, {U'Ḕ', "E"_cp}, {U'ḕ', "e"_cp}, {U'Ḗ', "E"_cp},
    {U'ḗ', "e"_cp}, {U'Ḙ', "E"_cp}, {U'ḙ', "e"_cp}, {U'Ḛ', "E"_cp}, {U'ḛ', "e"_cp}, {U'Ḝ', "E"_cp},
    {U'ḝ', "e"_cp}, {U'Ḟ', "F"_cp}, {U'ḟ', "f"_cp}, {U'Ḡ', "G"_cp}, {U'ḡ', "g"_cp}, {U'Ḣ', "H"_cp},
    {U'ḣ', "h"_cp}, {U'Ḥ', "H"_cp}, {U'ḥ', "h"_cp}, {U'Ḧ', "H"_cp}, {U'ḧ', "h"_cp}, {U'Ḩ', "H"_cp},
    {U'ḩ', "h"_cp}, {U'Ḫ', "H"_cp}, {U'ḫ', "h"_cp}, {U'Ḭ', "I"_cp}, {U'ḭ', "i"_cp}, {U'Ḯ', "I"_cp},
    {U'ḯ', "i"_cp}, {U'Ḱ', "K"_cp}, {U'ḱ', "k"_cp}, {U'Ḳ', "K"_cp}, {U'ḳ', "k"_cp}, {U'Ḵ', "K"_cp},
    {U'ḵ', "k"_cp}, {U'Ḷ', "L"_cp}, {U'ḷ', "l"_cp}, {U'Ḹ', "L"_cp}, {U'ḹ', "l"_cp}, {U'Ḻ', "L"_cp},
    {U'ḻ', "l"_cp}, {U'Ḽ', "L"_cp}, {U'ḽ', "l"_cp}, {U'Ḿ', "M"_cp}, {U'ḿ', "m"_cp}, {U'Ṁ', "M"_cp},
    {U'ṁ', "m"_cp}, {U'Ṃ', "M"_cp}, {U'ṃ', "m"_cp}, {U'Ṅ', "N"_cp}, {U'ṅ', "n"_cp}, {U'Ṇ', "N"_cp},
    {U'ṇ', "n"_cp}, {U'Ṉ', "N"_cp}, {U'ṉ', "n"_cp}, {U'Ṋ', "N"_cp}, {U'ṋ', "n"_cp}, {U'Ṍ', "O"_cp},
    {U'ṍ', "o"_cp}, {U'Ṏ', "O"_cp}, {U'ṏ', "o"_cp}, {U'Ṑ', "O"_cp}, {U'ṑ', "o"_cp}, {U'Ṓ', "O"_cp},
    {U'ṓ', "o"_cp}, {U'Ṕ', "P"_cp}, {U'ṕ', "p"_cp}, {U'Ṗ', "P"_cp}, {U'ṗ', "p"_cp}, {U'Ṙ', "R"_cp},
    {U'ṙ', "r"_cp}, {U'Ṛ', "R"_cp}, {U'ṛ', "r"_cp}, {U'Ṝ', "R"_cp}, {U'ṝ', "r"_cp}, {U'Ṟ', "R"_cp},
    {U'ṟ', "r"_cp}, {U'Ṡ', "S"_cp}, {U'ṡ', "s"_cp}, {U'Ṣ', "S"_cp}, {U'ṣ', "s"_cp}, {U'Ṥ', "S"_cp},
    {U'ṥ', "s"_cp}, {U'Ṧ', "S"_cp}, {U'ṧ', "s"_cp}, {U'Ṩ', "S"_cp}, {U'ṩ', "s"_cp}, {U'Ṫ', "T"_cp},
    {U'ṫ', "t"_cp}, {U'Ṭ', "T"_cp}, {U'ṭ', "t"_cp}, {U'Ṯ', "T"_cp}, {U'ṯ', "t"_cp}, {U'Ṱ', "T"_cp},
    {U'ṱ', "t"_cp}, {U'Ṳ', "U"_cp}, {U'ṳ', "u"_cp}, {U'Ṵ', "U"_cp}, {U'ṵ', "u"_cp}, {U'Ṷ', "U"_cp},
    {U'ṷ', "u"_cp}, {U'Ṹ', "U"_cp}, {U'ṹ', "u"_cp}, {U'Ṻ', "U"_cp}, {U'ṻ', "u"_cp}, {U'Ṽ', "V"_cp},
    {U'ṽ', "v"_cp}, {U'Ṿ', "V"_cp}, {U'ṿ', "v"_cp}, {U'Ẁ', "W"_cp}, {U'ẁ', "w"_cp}, {U'Ẃ', "W"_cp},
    {U'ẃ', "w"_cp}, {U'Ẅ', "W"_cp}, {U'ẅ', "w"_cp}, {U'Ẇ', "W"_cp}, {U'ẇ', "w"_cp}, {U'Ẉ', "W"_cp},
    {U'ẉ', "w"_cp}, {U'Ẋ', "X"_cp}, {U'ẋ', "x"_cp}, {U'Ẍ', "X"_cp}, {U'ẍ', "x"_cp}, {U'Ẏ', "Y"_cp},
    {U'ẏ', "y"_cp}, {U'Ẑ', "Z"_cp}, {U'ẑ', "z"_cp}, {U'Ẓ', "Z"_cp}, {U'ẓ', "z"_cp}, {U'Ẕ', "Z"_cp},
    {U'ẕ', "z"_cp}, {U'ẖ', "h"_cp}, {U'ẗ', "t"_cp}, {U'ẘ', "w"_cp}, {U'ẙ', "y"_cp}, {U'ẚ', "a"_cp},
    {U'ẛ', "s"_cp}, {U'ẜ', "s"_cp}, {U'ẝ', "s"_cp}, {U'ẞ', "ß"_cp}, {U'Ạ', "A"_cp}, {U'ạ', "a"_cp},
    {U'Ả', "A"_cp}, {U'ả', "a"_cp}, {U'Ấ', "A"_cp}, {U'ấ', "a"_cp}, {U'Ầ', "A"_cp}, {U'ầ', "a"_cp},
    {U'Ẩ', "A"_cp}, {U'ẩ', "a"_cp}, {U'Ẫ', "A"_cp}, {U'ẫ', "a"_cp}, {U'Ậ', "A"_cp}, {U'ậ', "a"_cp},
    {U'Ắ', "A"_cp}, {U'ắ', "a"_cp}, {U'Ằ', "A"_cp}, {U'ằ', "a"_cp}, {U'Ẳ', "A"_cp}, {U'ẳ', "a"_cp},
    {U'Ẵ', "A"_cp}, {U'ẵ', "a"_cp}, {U'Ặ', "A"_cp}, {U'ặ', "a"_cp}, {U'Ẹ', "E"_cp}, {U'ẹ', "e"_cp},
    {U'Ẻ', "E"_cp}, {U'ẻ', "e"_cp}, {U'Ẽ', "E"_cp}, {U'ẽ', "e"_cp}, {U'Ế', "E"_cp}, {U'ế', "e"_cp},
    {U'Ề', "E"_cp}, {U'ề', "e"_cp}, {U'Ể', "E"_cp}, {U'ể', "e"_cp}, {U'Ễ', "E"_cp}, {U'ễ', "e"_cp},
    {U'Ệ', "E"_cp}, {U'ệ', "e"_cp}, {U'Ỉ', "I"_cp}, {U'ỉ', "i"_cp}, {U'Ị', "I"_cp}, {U'ị', "i"_cp},
    {U'Ọ', "O"_cp}, {U'ọ', "o"_cp}, {U'Ỏ', "O"_cp}, {U'ỏ', "o"_cp}, {U'Ố', "O"_cp}, {U'ố', "o"_cp},
    {U'Ồ', "O"_cp}, {U'ồ', "o"_cp}, {U'Ổ', "O"_cp}, {U'ổ', "o"_cp}, {U'Ỗ', "O"_cp}, {U'ỗ', "o"_cp},
    {U'Ộ', "O"_cp}, {U'ộ', "o"_cp}, {U'Ớ', "O"_cp}, {U'ớ', "o"_cp}, {U'Ờ', "O"_cp}, {U'ờ', "o"_cp},
    {U'Ở', "O"_cp}, {U'ở', "o"_cp}, {U'Ỡ', "O"_cp}, {U'ỡ', "o"_cp}, {U'Ợ', "O"_cp}, {U'ợ', "o"_cp},
    {U'Ụ', "U"_cp}, {U'ụ', "u"_cp}, {U'Ủ', "U"_cp}, {U'ủ', "u"_cp}, {U'Ứ', "U"_cp}, {U'ứ', "u"_cp},
    {U'Ừ', "U"_cp}, {U'ừ', "u"_cp}, {U'Ử', "U"_cp}, {U'ử', "u"_cp}, {U'Ữ', "U"_cp}, {U'ữ', "u"_cp},
    {U'Ự', "U"_cp}, {U'ự', "u"_cp}, {U'Ỳ', "Y"_cp}, {U'ỳ', "y"_cp}, {U'Ỵ', "Y"_cp}, {U'ỵ', "y"_cp},
    {U'Ỷ', "Y"_cp}, {U'ỷ', "y"_cp}, {U'Ỹ', "Y"_cp}, {U'ỹ', "y"_cp}, {U'Ỿ', "Y"_cp}, {U'ỿ', "y"_cp},
};
// clang-format on

}  // namespace stirps
