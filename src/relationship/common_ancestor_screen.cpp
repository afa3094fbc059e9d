// "Common Ancestor Calculator": the box, the two numbers, the answer left
// open.
#include <string>
#include <string_view>

#include "relationship/common_ancestor_page.h"
#include "relationship/common_ancestor_relationship.h"
#include "relationship/common_ancestor_text.h"
#include "relationship/routines.h"
#include "ui/calculator.h"
#include "ui/input_panel.h"
#include "ui/line_editor.h"
#include "ui/messages.h"
#include "ui/reference_page.h"
#include "ui/toolkit.h"

namespace stirps {

namespace {

constexpr int kAnswerWidth = 36;
constexpr int kAnswerRows = 2;  // the subject, then the relationship

// Asks until the entry is one of the box's numbers; only this prompt is
// asked again. `alsoBlank` is a row cleared with each asking.
std::string AskBoxNumber(Toolkit& ui, int row, std::string_view prompt, int alsoBlank = 0) {
  for (;;) {
    if (alsoBlank != 0) {
      BlankPromptRow(ui, alsoBlank);
    }
    if (auto number = AcceptBoxNumber(PromptForEntry(ui, row, prompt))) return *number;
    ShowInvalidNumber(ui);
  }
}

}  // namespace

void RunCommonAncestorCalculator(Toolkit& ui) {
  OpenWindow(ui, {.row = 1, .col = 2, .height = 18, .width = 76}, {.attr = kResultLook.attr, .shadow = Shadow::None});
  LabelWindow(ui, Label::TopCentre, common_ancestor_page::kTitle);
  PrintPageLines(ui, common_ancestor_page::kBox);
  DrawInputPanel(ui, 19, 2);

  const int firstRow = ui.work.panelTop + 1;
  const int secondRow = ui.work.panelTop + 2;
  std::string first;
  std::string second;
  for (;;) {
    first = AskBoxNumber(ui, firstRow, common_ancestor_page::kFirstPrompt, secondRow);
    second = AskBoxNumber(ui, secondRow, common_ancestor_page::kSecondPrompt);
    if (first != second) break;
    ShowInvalidNumber(ui);  // one person twice: both are asked again
  }
  const CommonAncestorWording answer = PhraseCommonAncestor(CommonAncestorRelationship(first, second));

  CloseWindow(ui);
  OpenResultWindow(ui, {.row = 2, .col = 38, .height = kAnswerRows + kFrameRows, .width = kAnswerWidth});
  CentreInWindow(ui, 1, answer.subject);
  CentreInWindow(ui, 2, answer.kin);
}

}  // namespace stirps
