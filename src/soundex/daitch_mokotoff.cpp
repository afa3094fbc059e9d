#include "soundex/daitch_mokotoff.h"

#include <algorithm>
#include <cstdint>

#include "soundex/daitch_mokotoff_chart.h"
#include "text/cp437.h"

namespace stirps {

namespace {

namespace chart = daitch_mokotoff_chart;

constexpr int kLetterCount = kLastDmLetter - 'A' + 1;
constexpr std::size_t kLongestGroup = 7;           // SCHTSCH
constexpr int kNoDigit = 10;                       // no digit before: the start, or after a group not coded
constexpr std::size_t kFinishedBeforeMerge = 256;  // a short list of finished codes is merged at the end

constexpr int LetterIndex(char letter) { return letter - 'A'; }

// One way of coding a group: no digit, one, or two.
struct Code {
  std::array<int, 2> digits{};
  int count = 0;
};

// A column of the chart for one group: one code, or two readings.
struct Column {
  std::array<Code, 2> readings{};
  int count = 0;
};

enum ColumnIndex { kStart, kBeforeVowel, kOther };

struct Group {
  std::array<char, kLongestGroup> letters{};
  std::size_t length = 0;
  std::array<Column, 3> columns{};
  std::array<bool, 2> vowel{};  // for the group before it, in each reading
};

constexpr char ChartLetter(char32_t u) {
  if (u >= 'A' && u <= 'Z') return static_cast<char>(u);
  if (u == U'Ą') return kDmAOgonek;
  if (u == U'Ę') return kDmEOgonek;
  if (u == U'Ţ') return kDmTCedilla;
  throw "a letter the chart does not have";
}

constexpr Column ReadColumn(std::string_view text) {
  Column column;
  Code* code = &column.readings[0];
  column.count = 1;
  for (const char c : text) {
    if (c == '|') {
      code = &column.readings[static_cast<std::size_t>(column.count++)];
    } else if (c != '-') {
      code->digits[static_cast<std::size_t>(code->count++)] = c - '0';
    }
  }
  return column;
}

constexpr bool IsVowelLetter(char letter) {
  return letter == 'A' || letter == 'E' || letter == 'I' || letter == 'O' || letter == 'U' || letter == 'Y';
}

constexpr std::size_t kGroupCount = [] {
  std::size_t n = 0;
  for (const chart::Row& row : chart::kRows) {
    n += static_cast<std::size_t>(std::count(row.groups.begin(), row.groups.end(), ' ')) + 1;
  }
  return n;
}();

// The chart's groups, those of each first letter together, longest first,
// with where each letter's groups begin.
struct Groups {
  std::array<Group, kGroupCount> all{};
  std::array<std::size_t, kLetterCount + 1> firstOf{};
};

constexpr Groups BuildGroups() {
  Groups g;
  std::size_t n = 0;
  for (const chart::Row& row : chart::kRows) {
    const std::array<Column, 3> columns = {ReadColumn(row.start), ReadColumn(row.beforeVowel), ReadColumn(row.other)};
    Group group;
    group.columns = columns;
    Utf8Decoder decoder;
    const auto finish = [&] {
      // Every group that begins with a vowel or Y is a vowel for the group
      // before it, and so is J read as Y, not as DZH (PostgreSQL's reading,
      // recommended where calculators differ; commons-codec looks only at
      // the next character, and only for A E I O U).
      group.vowel[0] = group.vowel[1] = IsVowelLetter(group.letters[0]);
      if (group.length == 1 && group.letters[0] == 'J') group.vowel = {true, false};
      g.all[n++] = group;
      group = Group{};
      group.columns = columns;
    };
    for (const char byte : row.groups) {
      if (byte == ' ') {
        finish();
        continue;
      }
      const Utf8Step step = decoder.Feed(static_cast<unsigned char>(byte));
      if (step.kind == Utf8Step::Kind::Character) group.letters[group.length++] = ChartLetter(step.ch);
    }
    finish();
  }
  std::sort(g.all.begin(), g.all.end(), [](const Group& a, const Group& b) {
    if (a.letters[0] != b.letters[0]) return a.letters[0] < b.letters[0];
    return a.length > b.length;
  });
  std::size_t at = 0;
  for (int letter = 0; letter <= kLetterCount; ++letter) {
    while (at < g.all.size() && LetterIndex(g.all[at].letters[0]) < letter) ++at;
    g.firstOf[static_cast<std::size_t>(letter)] = at;
  }
  return g;
}

constexpr Groups kGroups = BuildGroups();

// The longest group that begins the letters (every letter is a group).
const Group& GroupAt(std::string_view letters) {
  const auto letter = static_cast<std::size_t>(LetterIndex(letters[0]));
  for (std::size_t i = kGroups.firstOf[letter]; i < kGroups.firstOf[letter + 1]; ++i) {
    const Group& group = kGroups.all[i];
    if (group.length > letters.size()) continue;
    std::size_t k = 1;  // the first letter is the one looked up
    while (k < group.length && group.letters[k] == letters[k]) ++k;
    if (k == group.length) return group;
  }
  return kGroups.all[kGroups.firstOf[letter]];  // unreachable: the single letter always matches
}

// The code page's own letters with marks, as the chart reads them: each
// as its base letter (recommended where calculators differ; commons-codec
// folds only some, PostgreSQL drops most letters beyond Latin-1).
struct PageLetter {
  std::string_view glyph;
  std::string_view letters;
};
constexpr PageLetter kPageLetters[] = {
    {"Ç"_cp, "C"}, {"ü"_cp, "U"}, {"é"_cp, "E"}, {"â"_cp, "A"},  {"ä"_cp, "A"},  {"à"_cp, "A"}, {"å"_cp, "A"},
    {"ç"_cp, "C"}, {"ê"_cp, "E"}, {"ë"_cp, "E"}, {"è"_cp, "E"},  {"ï"_cp, "I"},  {"î"_cp, "I"}, {"ì"_cp, "I"},
    {"Ä"_cp, "A"}, {"Å"_cp, "A"}, {"É"_cp, "E"}, {"æ"_cp, "AE"}, {"Æ"_cp, "AE"}, {"ô"_cp, "O"}, {"ö"_cp, "O"},
    {"ò"_cp, "O"}, {"û"_cp, "U"}, {"ù"_cp, "U"}, {"ÿ"_cp, "Y"},  {"Ö"_cp, "O"},  {"Ü"_cp, "U"}, {"ƒ"_cp, "F"},
    {"á"_cp, "A"}, {"í"_cp, "I"}, {"ó"_cp, "O"}, {"ú"_cp, "U"},  {"ñ"_cp, "N"},  {"Ñ"_cp, "N"}, {"ß"_cp, "S"},
};

// What each code of the page gives the chart.
constexpr std::array<std::string_view, 256> kLettersOfCode = [] {
  std::array<std::string_view, 256> table{};
  constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (std::size_t i = 0; i < kCapitals.size(); ++i) {
    table['A' + i] = table['a' + i] = kCapitals.substr(i, 1);
  }
  for (const PageLetter& p : kPageLetters) table[static_cast<unsigned char>(p.glyph[0])] = p.letters;
  return table;
}();

// The capital the page has for a small letter that begins a shown name.
constexpr std::string_view kSmallWithCapital = "éäåæçöüñ"_cp;
constexpr std::string_view kCapitalOfSmall = "ÉÄÅÆÇÖÜÑ"_cp;

char Capital(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  const std::size_t at = kSmallWithCapital.find(c);
  return at == std::string_view::npos ? c : kCapitalOfSmall[at];
}

template <class T>
void SortUnique(std::vector<T>& v) {
  if (v.size() < 2) return;  // most groups of most names have one reading
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

}  // namespace

// A partial code: the digits written so far, the digit the group before
// gave last, and, where the next group is J, the reading of it that was
// taken to choose this group's column. Packed into one number, so that
// readings that have come to the same point are found by sorting. Two
// readings with the same digits are kept apart while one of them has just
// been silent and the other not, so no code is lost where they meet
// (recommended; commons-codec merges them and loses "CJC" 400000).
struct DaitchMokotoffCoder::Reading {
  std::uint32_t digits = 0;  // four bits a digit, the first highest
  int count = 0;
  int last = kNoDigit;
  int nextReading = 0;  // 0: free; 1 or 2: the next group's first or second reading

  std::uint64_t Key() const {
    return (std::uint64_t{digits} << 12) | (static_cast<std::uint64_t>(count) << 8) |
           (static_cast<std::uint64_t>(last) << 4) | static_cast<std::uint64_t>(nextReading);
  }
  static Reading Of(std::uint64_t key) {
    return {static_cast<std::uint32_t>(key >> 12), static_cast<int>((key >> 8) & 0xF),
            static_cast<int>((key >> 4) & 0xF), static_cast<int>(key & 0xF)};
  }

  // Repeats as PostgreSQL and, by its account, JewishGen's calculator
  // treat them (recommended where calculators differ: the only reading
  // under which BEST and BESST agree): a group's first digit is left out
  // when it repeats the last digit of the group before; its second is
  // always written, and a group that gives nothing ends the run. MN and NM
  // are groups of their own, 66; there is no other exception.
  void Write(const Code& code) {
    for (int k = 0; k < code.count && count < static_cast<int>(kDmCodeLength); ++k) {
      const int digit = code.digits[static_cast<std::size_t>(k)];
      if (k == 0 && digit == last) continue;
      digits = (digits << 4) | static_cast<std::uint32_t>(digit);
      ++count;
    }
    last = code.count == 0 ? kNoDigit : code.digits[static_cast<std::size_t>(code.count - 1)];
  }

  // The six digits, filled with 0, four bits a digit.
  std::uint32_t Finished() const { return digits << (4 * (static_cast<int>(kDmCodeLength) - count)); }
};

namespace {

DmCode CodeOf(std::uint32_t finished) {
  DmCode code;
  for (std::size_t k = 0; k < kDmCodeLength; ++k) {
    code[k] = static_cast<char>('0' + ((finished >> (4 * (kDmCodeLength - 1 - k))) & 0xF));
  }
  return code;
}

}  // namespace

const DaitchMokotoffResult& DaitchMokotoffCoder::CodeLetters(std::string_view letters) {
  result_.codes.clear();
  letters = letters.substr(0, std::min(letters.size(), kDmMaxLetters));
  result_.hasLetters = !letters.empty();
  if (letters.empty()) return result_;

  readings_.assign(1, Reading{}.Key());
  finished_.clear();
  std::size_t finishedDistinct = 0;
  std::size_t work = 0;
  bool branching = true;
  const Group* group = &GroupAt(letters);
  for (std::size_t at = 0; group != nullptr && !readings_.empty();) {
    const bool first = at == 0;
    at += group->length;
    const Group* next = at < letters.size() ? &GroupAt(letters.substr(at)) : nullptr;
    // Each reading open may split in two twice here.
    work += 4 * readings_.size();
    if (branching && work > kDmMaxWork) {
      branching = false;
      readings_.erase(readings_.begin() + 1, readings_.end());  // the first goes on alone
    }
    // A next group whose readings differ in being a vowel (J) decides this
    // group's column: each of its readings is taken here and kept.
    const int nextChoices = branching && next != nullptr && next->vowel[0] != next->vowel[1] ? 2 : 1;
    next_.clear();
    for (const std::uint64_t key : readings_) {
      const Reading before = Reading::Of(key);
      for (int choice = 0; choice < nextChoices; ++choice) {
        const bool beforeVowel = next != nullptr && next->vowel[static_cast<std::size_t>(choice)];
        const Column& column = group->columns[first ? kStart : beforeVowel ? kBeforeVowel : kOther];
        // A reading taken for the column before holds for the group itself.
        const bool taken = before.nextReading != 0 && column.count == 2;
        const int from = taken ? before.nextReading - 1 : 0;
        const int to = taken || !branching ? from : column.count - 1;
        for (int r = from; r <= to; ++r) {
          Reading reading = before;
          reading.Write(column.readings[static_cast<std::size_t>(r)]);
          reading.nextReading = nextChoices == 2 ? choice + 1 : 0;
          if (reading.count == static_cast<int>(kDmCodeLength)) {
            finished_.push_back(reading.Finished());
          } else {
            next_.push_back(reading.Key());
          }
        }
      }
    }
    SortUnique(next_);
    readings_.swap(next_);
    // The same code is finished again and again by readings that differ
    // only in what no longer counts: merged whenever their number doubles.
    if (finished_.size() > 2 * finishedDistinct + kFinishedBeforeMerge) {
      SortUnique(finished_);
      finishedDistinct = finished_.size();
    }
    group = next;
  }
  for (const std::uint64_t key : readings_) finished_.push_back(Reading::Of(key).Finished());
  SortUnique(finished_);
  for (const std::uint32_t code : finished_) result_.codes.push_back(CodeOf(code));
  return result_;
}

void AppendDmLetters(std::string& letters, std::string_view name) {
  for (const char c : name) letters += kLettersOfCode[static_cast<unsigned char>(c)];
}

char DmOwnLetter(char32_t u) {
  switch (u) {
    // clang-format off
    case U'Ą': case U'ą': return kDmAOgonek;
    case U'Ę': case U'ę': return kDmEOgonek;
    case U'Ţ': case U'ţ': case U'Ț': case U'ț': return kDmTCedilla;
    // clang-format on
    default: return 0;
  }
}

void ReadDmTypedName(std::string_view utf8, DmTypedName& name) {
  name.text.clear();
  name.letters.clear();
  ReadTypedText(utf8, [&](char32_t u, const TypedCharacter& typed) {
    name.text += typed.Codes();
    if (const char own = DmOwnLetter(u); own != 0) {
      name.letters += own;
    } else {
      AppendDmLetters(name.letters, typed.Codes());
    }
  });
}

DaitchMokotoffResult DaitchMokotoffCodes(std::string_view name) {
  std::string letters;
  AppendDmLetters(letters, name);
  DaitchMokotoffCoder coder;
  return coder.CodeLetters(letters);
}

std::size_t DmNameStart(std::string_view name) {
  std::size_t start = 0;
  while (start < name.size() && kLettersOfCode[static_cast<unsigned char>(name[start])].empty()) ++start;
  return start;
}

std::string DmShownName(std::string_view name) {
  std::string shown(name.substr(DmNameStart(name)));
  if (!shown.empty()) shown.front() = Capital(shown.front());
  return shown;
}

}  // namespace stirps
