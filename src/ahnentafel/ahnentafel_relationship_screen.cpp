#include <string>
#include <vector>

#include "ahnentafel/ahnentafel_relationship.h"
#include "ahnentafel/ahnentafel_relationship_page.h"
#include "ahnentafel/ahnentafel_relationship_text.h"
#include "ahnentafel/routines.h"
#include "text/number_text.h"
#include "ui/attr.h"
#include "ui/calculator.h"
#include "ui/input_panel.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace stirps {

namespace {

constexpr int kAncestorRow = 16;
constexpr int kDescendantRow = 17;

struct NumberPair {
  int ancestorNo;
  int descendantNo;
};

// Asks for the pair until it is valid and descending. A bad descendant
// keeps the ancestor; every other refusal starts again from the ancestor.
NumberPair ReadPair(Toolkit& ui) {
  namespace page = ahnentafel_relationship_page;
  for (;;) {
    BlankPromptRow(ui, kDescendantRow);
    const double ancestor = PromptForNumber(ui, {.row = kAncestorRow, .text = page::kAncestorPrompt});
    if (!IsAcceptedAncestorNo(ancestor)) {
      ShowInvalidNumber(ui);
      continue;
    }
    ui.messages.ancestorText = NumberText(ancestor);

    // The row is blanked before each try so that no digit of a refused
    // entry is left standing after a shorter one.
    const double descendant =
        AskForNumber(ui, {.row = kDescendantRow, .text = page::kDescendantPrompt}, IsAcceptedDescendantNo);

    const NumberPair pair{static_cast<int>(ancestor), static_cast<int>(descendant)};
    ui.messages.descendantText = NumberText(descendant);
    switch (CheckPair(pair.ancestorNo, pair.descendantNo)) {
      case PairCheck::AncestorNotLarger: ShowAncestorMustBeLarger(ui); break;
      case PairCheck::NotDescended: ShowNotDescended(ui); break;
      case PairCheck::Accepted: return pair;
    }
  }
}

}  // namespace

void AhnentafelRelationship(Toolkit& ui) {
  namespace page = ahnentafel_relationship_page;
  OpenIntroduction(ui, {.height = 6}, page::kTitle, page::kHelpLines);
  DrawInputPanel(ui, 15, 2);

  const NumberPair pair = ReadPair(ui);
  const std::vector<std::string> rows =
      RelationshipRows(RelationshipOf(pair.ancestorNo, pair.descendantNo), page::kAnswerColumns);

  CloseWindow(ui);
  OpenResultWindow(ui, {.row = 2,
                        .col = 34,
                        .height = static_cast<int>(rows.size()) + kFrameRows,
                        .width = page::kAnswerColumns + kFrameColumns});
  for (std::size_t i = 0; i < rows.size(); ++i) CentreInWindow(ui, static_cast<int>(i) + 1, rows[i]);
}

}  // namespace stirps
