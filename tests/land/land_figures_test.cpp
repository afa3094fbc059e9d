// The figures on the land pages checked against each other by arithmetic.
// Every "a unit = b unit" on the conversion table is read out of the page's
// own rows; starting from the foot, the statements give each unit a size in
// feet (or square feet, a "sq" unit being the square of its length), and
// then every statement must hold with those sizes. A mistyped figure makes
// two statements disagree.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "land/land_conversions_page.h"
#include "land/section_measurements_page.h"
#include "land/township_layout_page.h"
#include "support/screen_reading.h"
#include "text/cp437.h"

namespace stirps::testing {
namespace {

struct Quantity {
  double amount;
  std::string unit;  // lower case, singular: "ft", "rod", "sq chain", "sq mi", "acre"
};

struct Statement {
  Quantity left, right;
  std::string text;  // where it was read, for failure messages
};

// "rods" -> "rod", "square" -> "sq", "mile" -> "mi", "feet" -> "ft".
std::string UnitName(std::string words) {
  for (char& c : words) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string name;
  std::size_t at = 0;
  while (at < words.size()) {
    while (at < words.size() && words[at] == ' ') ++at;
    std::size_t end = words.find(' ', at);
    if (end == std::string::npos) end = words.size();
    std::string word = words.substr(at, end - at);
    at = end;
    if (word.empty()) continue;
    if (word.size() > 2 && word.back() == 's') word.pop_back();
    if (word == "square") word = "sq";
    if (word == "mile") word = "mi";
    if (word == "feet") word = "ft";
    if (!name.empty()) name += ' ';
    name += word;
  }
  return name;
}

// "1 rod [perch" -> 1 rod; "43,560 sq ft" -> 43560 sq ft. A bracketed
// remark is not part of the quantity.
std::optional<Quantity> ParseQuantity(std::string text) {
  text = Trimmed(text.substr(0, text.find('[')));
  std::string digits;
  std::size_t at = 0;
  while (at < text.size() &&
         (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == ',' || text[at] == '.')) {
    if (text[at] != ',') digits += text[at];
    ++at;
  }
  const std::string unit = UnitName(text.substr(at));
  if (digits.empty() || unit.empty()) return std::nullopt;
  return Quantity{std::stod(digits), unit};
}

// Reads "a unit = b unit"; a text with an "=" that does not read so fails.
std::optional<Statement> ParseStatement(const std::string& text) {
  const auto eq = text.find('=');
  if (eq == std::string::npos) return std::nullopt;
  const auto left = ParseQuantity(text.substr(0, eq));
  const auto right = ParseQuantity(text.substr(eq + 1));
  if (!left || !right) {
    ADD_FAILURE() << "cannot read \"" << text << "\"";
    return std::nullopt;
  }
  return Statement{*left, *right, Trimmed(text)};
}

// Both halves of every row of the conversion table, as UTF-8 texts.
std::vector<std::string> TableHalves(const std::vector<std::string>& rows) {
  const std::string bar = "│";
  std::vector<std::string> halves;
  for (const std::string& row : rows) {
    const auto at = row.find(bar);
    halves.push_back(row.substr(0, at));
    if (at != std::string::npos) halves.push_back(row.substr(at + bar.size()));
  }
  return halves;
}

std::vector<std::string> Utf8Rows(const auto& rows) {
  std::vector<std::string> out;
  for (const PageLine& line : rows) out.push_back(Cp437ToUtf8(line.text));
  return out;
}

std::vector<Statement> Statements(const std::vector<std::string>& texts) {
  std::vector<Statement> out;
  for (const std::string& text : texts) {
    if (auto s = ParseStatement(text)) out.push_back(*s);
  }
  return out;
}

using Sizes = std::map<std::string, double>;  // feet, or square feet for an area

// Gives every unit reachable from the foot its size, trusting the first
// statement that reaches it; the others are checked afterwards.
Sizes SolveSizes(const std::vector<Statement>& statements) {
  Sizes size{{"ft", 1.0}};
  auto known = [&](const std::string& unit) { return size.count(unit) > 0; };
  for (bool changed = true; changed;) {
    changed = false;
    for (const Statement& s : statements) {
      const Quantity& a = s.left;
      const Quantity& b = s.right;
      if (known(a.unit) && !known(b.unit)) {
        size[b.unit] = a.amount * size[a.unit] / b.amount;
        changed = true;
      } else if (known(b.unit) && !known(a.unit)) {
        size[a.unit] = b.amount * size[b.unit] / a.amount;
        changed = true;
      }
      for (const std::string& unit : {a.unit, b.unit}) {
        if (unit.rfind("sq ", 0) != 0) continue;
        const std::string side = unit.substr(3);
        if (known(side) && !known(unit)) {
          size[unit] = size[side] * size[side];
          changed = true;
        } else if (known(unit) && !known(side)) {
          size[side] = std::sqrt(size[unit]);
          changed = true;
        }
      }
    }
  }
  return size;
}

bool Holds(const Sizes& size, const Quantity& a, const Quantity& b) {
  const auto sa = size.find(a.unit);
  const auto sb = size.find(b.unit);
  if (sa == size.end() || sb == size.end()) return false;
  const double lhs = a.amount * sa->second;
  const double rhs = b.amount * sb->second;
  return std::abs(lhs - rhs) <= 1e-9 * std::max(std::abs(lhs), std::abs(rhs));
}

// The statements that disagree with the sizes, or name a unit that no
// chain of statements ties to the foot.
std::vector<std::string> Disagreements(const std::vector<Statement>& statements, const Sizes& size) {
  std::vector<std::string> out;
  for (const Statement& s : statements) {
    if (!Holds(size, s.left, s.right)) out.push_back(s.text);
  }
  return out;
}

const std::vector<std::string> kConversionRows = Utf8Rows(land_conversions_page::kLines);

std::vector<Statement> TableStatements(const std::vector<std::string>& rows) { return Statements(TableHalves(rows)); }

Statement Equal(const std::optional<Quantity>& a, const std::optional<Quantity>& b, const std::string& text) {
  if (!a || !b) ADD_FAILURE() << "cannot read " << text;
  return {a.value_or(Quantity{0, "?"}), b.value_or(Quantity{0, "?"}), text};
}

// What the section diagram and the township page say about the same units:
// the section's margin, the width under the diagram, and a township's area.
std::vector<Statement> OtherPageStatements() {
  std::vector<Statement> out;
  const auto section = Utf8Rows(section_measurements_page::kLines);
  auto margin = [&](std::size_t row) {
    const std::string& text = section[row];
    return text.substr(0, text.find("│"));
  };
  for (std::size_t row = 14; row <= 19; ++row) {  // "  1 rod=16.5 ft" ... "320 rods=1 mile"
    const auto s = ParseStatement(margin(row));
    if (s)
      out.push_back(*s);
    else
      ADD_FAILURE() << "cannot read " << margin(row);
  }
  // "1 SECTION", "1 SQUARE MILE", "640 ACRES" name one and the same area.
  for (std::size_t row : {9u, 10u})
    out.push_back(Equal(ParseQuantity(margin(8)), ParseQuantity(margin(row)), margin(row)));

  // The arrow under the diagram spans the section, one mile.
  std::string arrow = section.back();
  for (const std::string mark : {"─", "<", ">"}) {
    for (auto at = arrow.find(mark); at != std::string::npos; at = arrow.find(mark))
      arrow.replace(at, mark.size(), " ");
  }
  out.push_back(Equal(ParseQuantity(arrow), Quantity{1, "mi"}, Trimmed(arrow)));

  // "1 Township" beside the grid, "36 Square Miles" under it.
  const auto township = Utf8Rows(township_layout_page::kLines);
  const std::string one = township[1].substr(township[1].rfind("│") + std::string("│").size());
  const std::string area = township[2].substr(township[2].rfind("┤") + std::string("┤").size());
  out.push_back(Equal(ParseQuantity(one), ParseQuantity(area), Trimmed(one) + " =" + area));
  return out;
}

TEST(LandFigures, ConversionTableAgreesWithItself) {
  const auto statements = TableStatements(kConversionRows);
  // Both halves of every row between the heading rule and the last row,
  // but the left of "    or pole]": a row that fails to read is noticed.
  EXPECT_EQ(statements.size(), 2 * (kConversionRows.size() - 3) - 1);
  EXPECT_EQ(Disagreements(statements, SolveSizes(statements)), std::vector<std::string>{});
}

TEST(LandFigures, OtherPagesAgreeWithTheConversionTable) {
  const auto statements = OtherPageStatements();
  EXPECT_EQ(statements.size(), 10u);
  EXPECT_EQ(Disagreements(statements, SolveSizes(TableStatements(kConversionRows))), std::vector<std::string>{});
}

// The equivalences a reader relies on most, each through the sizes the
// table itself implies (so they are consequences of its figures, not of
// any one row).
TEST(LandFigures, ConversionTableGivesTheStandardUnits) {
  const Sizes size = SolveSizes(TableStatements(kConversionRows));
  const struct {
    Quantity a, b;
  } cases[] = {
      {{1, "chain"}, {66, "ft"}},      {{1, "chain"}, {4, "rod"}},      {{1, "rod"}, {16.5, "ft"}},
      {{1, "chain"}, {100, "link"}},   {{1, "rod"}, {25, "link"}},      {{1, "yd"}, {3, "ft"}},
      {{1, "mi"}, {5280, "ft"}},       {{1, "mi"}, {80, "chain"}},      {{1, "mi"}, {320, "rod"}},
      {{1, "mi"}, {1760, "yd"}},       {{1, "acre"}, {43560, "sq ft"}}, {{1, "acre"}, {10, "sq chain"}},
      {{1, "acre"}, {160, "sq rod"}},  {{1, "section"}, {640, "acre"}}, {{1, "section"}, {1, "sq mi"}},
      {{1, "quarter"}, {160, "acre"}}, {{4, "quarter"}, {1, "sq mi"}},  {{1, "township"}, {36, "sq mi"}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Holds(size, c.a, c.b)) << c.a.amount << " " << c.a.unit << " = " << c.b.amount << " " << c.b.unit;
  }
}

// "43,560 sq ft = 1 acre [approx" goes on "208 ft x 208 ft]": an acre is
// roughly a square of that side.
TEST(LandFigures, AcreIsAboutTheSquareGiven) {
  const std::string right = TableHalves({kConversionRows.back()}).back();
  const auto by = right.find(" x ");
  ASSERT_NE(by, std::string::npos) << right;
  const auto side1 = ParseQuantity(right.substr(0, by));
  const auto side2 = ParseQuantity(right.substr(by + 3, right.find(']') - by - 3));
  ASSERT_TRUE(side1 && side2);
  EXPECT_EQ(side1->unit, "ft");
  EXPECT_EQ(side2->unit, "ft");
  const double acre = SolveSizes(TableStatements(kConversionRows)).at("acre");
  EXPECT_NEAR(side1->amount * side2->amount, acre, 0.01 * acre);
}

// The checks above are only worth having if they notice a wrong figure.
TEST(LandFigures, AMistypedFigureIsCaught) {
  const struct {
    std::size_t row;  // 0-based
    std::string from, to;
  } typos[] = {
      {8, "= 66 ft", "= 67 ft"},
      {17, "= 5,280 ft", "= 5,820 ft"},
      {16, "1,760 yds", "1,670 yds"},
      {2, "= 3 ft", "= 2 ft"},
      {3, "= 160 sq rods", "= 106 sq rods"},
      {6, "640 acres", "460 acres"},
      {14, "36 sq mile", "63 sq mile"},
      {5, "= 25 links", "= 52 links"},
      {13, "4 quarters", "5 quarters"},
      {3, "= 16.5 ft", "= 16 ft"},
      {4, "43,560", "43,650"},
      {11, "= 1 sq mi", "= 2 sq mi"},
  };
  for (const auto& typo : typos) {
    std::vector<std::string> rows = kConversionRows;
    std::string& row = rows[typo.row];
    const auto at = row.find(typo.from);
    ASSERT_NE(at, std::string::npos) << typo.from;
    row.replace(at, typo.from.size(), typo.to);
    auto statements = TableStatements(rows);
    const Sizes size = SolveSizes(statements);
    for (const Statement& s : OtherPageStatements()) statements.push_back(s);
    EXPECT_FALSE(Disagreements(statements, size).empty()) << typo.to;
  }
}

}  // namespace
}  // namespace stirps::testing
