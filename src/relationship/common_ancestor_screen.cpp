// "Common Ancestor Calculator": the box, the two numbers, the answer left
// open.
#include <string>
#include <string_view>

#include "relationship/common_ancestor_page.h"
#include "relationship/common_ancestor_relationship.h"
#include "relationship/routines.h"
#include "ui/attr.h"
#include "ui/input_panel.h"
#include "ui/line_editor.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace stirps {

namespace {

constexpr int kPromptBlanks = 37;

// Asks until the entry is one of the box's numbers; only this prompt is
// asked again. `alsoBlank` is a row cleared with each asking.
std::string AskBoxNumber(Toolkit& p, int row, std::string_view prompt, int alsoBlank = 0) {
  for (;;) {
    if (alsoBlank != 0) {
      p.screen.Locate(alsoBlank, 20);
      p.screen.Print(std::string(kPromptBlanks, ' '));
    }
    if (auto number = AcceptBoxNumber(PromptForEntry(p, row, kPromptBlanks, prompt))) return *number;
    ShowInvalidNumber(p);
  }
}

}  // namespace

void RunCommonAncestorCalculator(Toolkit& p) {
  const int yellowOnBlack = FNattr(14, 0);
  OpenWindow(p, 1, 2, 18, 76, yellowOnBlack, 2, 0, 1);
  LabelWindow(p, 2, common_ancestor_page::kTitle);
  for (const auto& line : common_ancestor_page::kBox) PrintInWindow(p, line.row, line.col, line.text);
  p.work.panelTop = 19;
  p.work.panelLines = 2;
  DrawInputPanel(p);

  const int firstRow = p.work.panelTop + 1;
  const int secondRow = p.work.panelTop + 2;
  std::string first;
  std::string second;
  for (;;) {
    first = AskBoxNumber(p, firstRow, common_ancestor_page::kFirstPrompt, secondRow);
    second = AskBoxNumber(p, secondRow, common_ancestor_page::kSecondPrompt);
    if (first != second) break;
    ShowInvalidNumber(p);  // one person twice: both are asked again
  }
  const CommonAncestorAnswer answer = CommonAncestorRelationship(first, second);

  CloseWindow(p);
  OpenWindow(p, 2, 38, 4, 36, yellowOnBlack, 2, 2, 1);
  CentreInWindow(p, 1, answer.firstLine);
  CentreInWindow(p, 2, answer.phrase);
  p.work.resultWindowOpen = -1;  // stays beside the sub-menu until the next routine
}

}  // namespace stirps
