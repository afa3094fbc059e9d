#include <string>

#include "ahnentafel/routines.h"
#include "ahnentafel/sample_list_page.h"
#include "ui/toolkit.h"
#include "ui/reference_page.h"

namespace stirps {

namespace {

namespace page = sample_list_page;

// The last line of a generation underlines its block.
std::string UnderlinedLine(std::string_view text) {
  std::string line(text);
  if (line.size() < page::kLineWidth) line.resize(page::kLineWidth, ' ');
  for (char& c : line) {
    if (c == ' ') c = '_';
  }
  return line;
}

void ShowListPage(Toolkit& p, const page::ListPage& listPage, bool first) {
  OpenReferencePage(p, {.row = 2, .col = 2, .height = listPage.height, .width = 75}, listPage.title);
  if (first) {
    CentreInWindow(p, 1, page::kPreparedBy);
    CentreInWindow(p, 2, page::kAddress);
    PrintInWindow(p, page::kRuleRow, 2, std::string(page::kLineWidth, '-'));
  }
  for (const page::ListLine& line : listPage.lines) {
    PrintInWindow(p, line.row, 2, line.closesGeneration ? UnderlinedLine(line.text) : std::string(line.text));
  }
  CloseReferencePage(p, listPage.footer);
}

}  // namespace

void ShowSampleList(Toolkit& p) {
  for (std::size_t i = 0; i < page::kPages.size(); ++i) ShowListPage(p, page::kPages[i], i == 0);
}

}  // namespace stirps
