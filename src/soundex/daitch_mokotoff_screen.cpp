// "Daitch-Mokotoff Code": a surname asked for as the Soundex coder asks,
// and its codes in a result window beside the Soundex menu, several to a
// row under the name.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "soundex/daitch_mokotoff.h"
#include "soundex/daitch_mokotoff_page.h"
#include "soundex/daitch_mokotoff_text.h"
#include "soundex/routines.h"
#include "soundex/surname_coder.h"
#include "ui/calculator.h"
#include "ui/toolkit.h"
#include "ui/window_stack.h"

namespace stirps {

namespace {

constexpr int kInsideWidth = kCoderResultWidth - kFrameColumns;
// The window with its shadow row stays above the input panel.
constexpr int kMostInsideRows = kSurnamePanelTop - 1 - kCoderResultRow - kFrameRows;
constexpr std::size_t kCodesPerRow = 5;
constexpr std::string_view kBetweenCodes = "  ";

bool Codable(std::string_view name) { return DaitchMokotoffCodes(name).hasLetters; }

// The name, the codes several to a row and, where they do not all fit,
// a last row for those left out. The rows of codes are padded alike, so
// that centred they stand in columns.
std::vector<std::string> AnswerRows(const DmAnswerText& answer) {
  const std::size_t codeRowsWithRoom = kMostInsideRows - 1;  // under the name
  std::size_t shown = answer.codes.size();
  if (shown > codeRowsWithRoom * kCodesPerRow) shown = (codeRowsWithRoom - 1) * kCodesPerRow;

  std::vector<std::string> rows = {answer.name};
  const std::size_t perRow = std::min(shown, kCodesPerRow);
  const std::size_t rowWidth = perRow * kDmCodeLength + (perRow - 1) * kBetweenCodes.size();
  for (std::size_t i = 0; i < shown; ++i) {
    if (i % kCodesPerRow == 0) {
      rows.emplace_back();
    } else {
      rows.back() += kBetweenCodes;
    }
    rows.back() += answer.codes[i];
  }
  for (std::size_t r = 1; r < rows.size(); ++r) rows[r].resize(rowWidth, ' ');
  if (shown < answer.codes.size()) rows.push_back(DmMoreCodesText(answer.codes.size() - shown));
  return rows;
}

}  // namespace

void RunDaitchMokotoffCoder(Toolkit& ui) {
  const std::string name = AskForSurname(ui, daitch_mokotoff_page::kPrompt, Codable);
  const DmAnswerText answer = DmAnswer(DmShownName(name), DaitchMokotoffCodes(name), kInsideWidth);
  const std::vector<std::string> rows = AnswerRows(answer);

  // Left open for the menu to stand beside; the next PrepareWorkArea closes it.
  OpenResultWindow(ui, {.row = kCoderResultRow,
                        .col = kCoderResultCol,
                        .height = static_cast<int>(rows.size()) + kFrameRows,
                        .width = kCoderResultWidth});
  LabelWindow(ui, Label::TopCentre, answer.title);
  for (std::size_t r = 0; r < rows.size(); ++r) CentreInWindow(ui, static_cast<int>(r) + 1, rows[r]);
}

}  // namespace stirps
