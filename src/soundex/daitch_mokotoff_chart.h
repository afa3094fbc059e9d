// The Daitch-Mokotoff coding chart: every letter group and its code at the
// start of a name, before a vowel, and anywhere else. "-" is not coded;
// "5|4" is a group with two readings, each coded as one name of its own.
#pragma once

#include <string_view>

namespace stirps::daitch_mokotoff_chart {

struct Row {
  std::string_view groups;  // the groups that share these codes, parted by blanks
  std::string_view start, beforeVowel, other;
};

// The order of the rows is for reading only: the coder always takes the
// longest group that matches. A two-way group's readings keep their order
// in every column: J's first reading is J as Y, its second J as DZH.
inline constexpr Row kRows[] = {
    {"A", "0", "-", "-"},
    {"AI AJ AY", "0", "1", "-"},
    {"AU", "0", "7", "-"},
    {"Ą", "-", "-", "6|-"},
    {"B", "7", "7", "7"},
    {"C", "5|4", "5|4", "5|4"},
    {"CH", "5|4", "5|4", "5|4"},
    {"CHS", "5", "54", "54"},
    {"CK", "5|45", "5|45", "5|45"},
    {"CS CZ CSZ CZS", "4", "4", "4"},
    {"D DT", "3", "3", "3"},
    {"DRS DRZ", "4", "4", "4"},
    {"DS DSH DSZ", "4", "4", "4"},
    {"DZ DZH DZS", "4", "4", "4"},
    {"E", "0", "-", "-"},
    {"EI EJ EY", "0", "1", "-"},
    {"EU", "1", "1", "-"},
    {"Ę", "-", "-", "6|-"},
    {"F FB", "7", "7", "7"},
    {"G", "5", "5", "5"},
    {"H", "5", "5", "-"},
    {"I", "0", "-", "-"},
    {"IA IE IO IU", "1", "-", "-"},
    {"J", "1|4", "-|4", "-|4"},
    {"K", "5", "5", "5"},
    {"KH", "5", "5", "5"},
    {"KS", "5", "54", "54"},
    {"L", "8", "8", "8"},
    {"M", "6", "6", "6"},
    {"MN", "66", "66", "66"},
    {"N", "6", "6", "6"},
    {"NM", "66", "66", "66"},
    {"O", "0", "-", "-"},
    {"OI OJ OY", "0", "1", "-"},
    {"P PF PH", "7", "7", "7"},
    {"Q", "5", "5", "5"},
    {"R", "9", "9", "9"},
    // R+S, or the Polish RZ = ZH: both readings for both pairs, as in the
    // original chart (recommended; some calculators keep only 94).
    {"RS RZ", "94|4", "94|4", "94|4"},
    {"S", "4", "4", "4"},
    {"SC", "2", "4", "4"},
    {"SCH", "4", "4", "4"},
    {"SCHD SCHT", "2", "43", "43"},
    {"SCHTCH SCHTSCH SCHTSH", "2", "4", "4"},
    {"SD", "2", "43", "43"},
    {"SH", "4", "4", "4"},
    {"SHCH SHTCH SHTSH", "2", "4", "4"},
    {"SHD SHT", "2", "43", "43"},
    {"ST", "2", "43", "43"},
    {"STCH STSCH", "2", "4", "4"},
    {"STRS STRZ STSH", "2", "4", "4"},
    {"SZ", "4", "4", "4"},
    {"SZCS SZCZ", "2", "4", "4"},
    {"SZD SZT", "2", "43", "43"},
    {"T", "3", "3", "3"},
    {"Ţ", "3|4", "3|4", "3|4"},  // Ț (t-comma) is read as Ţ
    {"TC TS TTS TTSZ", "4", "4", "4"},
    {"TCH TTCH TTSCH", "4", "4", "4"},
    {"TH", "3", "3", "3"},
    {"TRS TRZ", "4", "4", "4"},
    {"TSCH TSH", "4", "4", "4"},
    {"TSZ TTZ TZ TZS", "4", "4", "4"},
    {"U", "0", "-", "-"},
    // The chart prints UE in U's row; coded like UI, as every calculator
    // does (recommended: "Buea" 710000, not 700000).
    {"UE UI UJ UY", "0", "1", "-"},
    {"V", "7", "7", "7"},
    {"W", "7", "7", "7"},
    {"X", "5", "54", "54"},
    {"Y", "1", "-", "-"},
    {"Z", "4", "4", "4"},
    {"ZD ZHD", "2", "43", "43"},
    {"ZDZ ZDZH ZHDZH", "2", "4", "4"},
    {"ZH ZS ZSCH ZSH", "4", "4", "4"},
};

}  // namespace stirps::daitch_mokotoff_chart
