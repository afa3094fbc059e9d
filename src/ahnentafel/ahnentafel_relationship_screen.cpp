#include <string>

#include "ahnentafel/ahnentafel_relationship.h"
#include "ahnentafel/ahnentafel_relationship_page.h"
#include "ahnentafel/routines.h"
#include "text/number_text.h"
#include "text/readings.h"
#include "ui/attr.h"
#include "ui/input_panel.h"
#include "ui/line_editor.h"
#include "ui/messages.h"
#include "ui/program.h"

namespace stirps {

namespace {

constexpr int kAncestorRow = 16;
constexpr int kDescendantRow = 17;
constexpr int kEntryBlanks = 37;

struct NumberPair {
  int ancestorNo;
  int descendantNo;
};

// Asks for the pair until it is valid and descending. A bad descendant
// keeps the ancestor; every other refusal starts again from the ancestor.
NumberPair ReadPair(Program& p) {
  namespace page = ahnentafel_relationship_page;
  for (;;) {
    p.screen.Locate(kDescendantRow, 20);
    p.screen.Print(std::string(kEntryBlanks, ' '));
    const double ancestor = NumberReading(PromptForEntry(p, kAncestorRow, kEntryBlanks, page::kAncestorPrompt));
    if (!IsAcceptedAncestorNo(ancestor)) {
      ShowInvalidNumber(p);
      continue;
    }
    p.messages.ancestorText = NumberText(ancestor);

    double descendant = 0;
    for (;;) {
      // The row is blanked before each try so that no digit of a refused
      // entry is left standing after a shorter one.
      descendant = NumberReading(PromptForEntry(p, kDescendantRow, kEntryBlanks, page::kDescendantPrompt));
      if (IsAcceptedDescendantNo(descendant)) break;
      ShowInvalidNumber(p);
    }

    const NumberPair pair{static_cast<int>(ancestor), static_cast<int>(descendant)};
    p.messages.descendantText = NumberText(descendant);
    switch (CheckPair(pair.ancestorNo, pair.descendantNo)) {
      case PairCheck::AncestorNotLarger:
        ShowAncestorMustBeLarger(p);
        break;
      case PairCheck::NotDescended:
        ShowNotDescended(p);
        break;
      case PairCheck::Accepted:
        return pair;
    }
  }
}

}  // namespace

void AhnentafelRelationship(Program& p) {
  namespace page = ahnentafel_relationship_page;
  OpenWindow(p, 2, 2, 6, 40, FNattr(15, 6), 2, 2, 1);
  LabelWindow(p, 2, page::kTitle);
  PrintRowsInWindow(p, page::kHelpLines, 2);
  p.work.panelLines = 2;
  p.work.panelTop = 15;
  DrawInputPanel(p);

  const NumberPair pair = ReadPair(p);
  const RelationshipAnswer answer = DescribeRelationship(pair.ancestorNo, pair.descendantNo);

  CloseWindow(p);
  p.work.resultWindowOpen = -1;
  OpenWindow(p, 2, 34, answer.windowHeight, 45, FNattr(14, 0), 2, 2, 1);
  for (std::size_t i = 0; i < answer.lines.size(); ++i) CentreInWindow(p, static_cast<int>(i) + 1, answer.lines[i]);
}

}  // namespace stirps
