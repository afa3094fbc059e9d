// "Old Style/New Style Dates": a date as a record gives it, its style and
// the region it was written in; the answer left open beside the menu.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "dates/calendar_regions.h"
#include "dates/date_entry_screen.h"
#include "dates/old_new_style.h"
#include "dates/old_new_style_answer.h"
#include "dates/old_new_style_page.h"
#include "dates/routines.h"
#include "text/readings.h"
#include "ui/calculator.h"
#include "ui/input_panel.h"
#include "ui/line_editor.h"
#include "ui/list_window.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace stirps {

namespace {

namespace page = old_new_style_page;

// Below the tallest answer and its shadow, so that no answer hides the
// entries.
constexpr int kPanelTop = 17;
constexpr int kPanelLines = 4;
constexpr int kStyleLine = 4;  // after day, month and year
constexpr IntroductionSize kIntroSize = {.height = 10};
constexpr int kRegionListRow = 2;
constexpr int kAnswerRow = 2, kAnswerCol = 34;  // beside the menu, as the other answers
constexpr int kMargin = 1;                      // a blank column inside either frame

// The refusals that have boxes of their own, all as wide as the widest.
constexpr std::array kDualYearRefusals = {StyleRefusal::InvalidDualYear, StyleRefusal::DualYearNotNext,
                                          StyleRefusal::DualYearOutOfSpan, StyleRefusal::YearFromJanuary,
                                          StyleRefusal::DualYearNewStyle};

// The prompts in the order asked; after a refusal the routine asks again
// from the one whose entry was refused.
enum class Ask { Date, Year, Style };

int DualYearBoxWidth() {
  std::size_t widest = 0;
  for (const StyleRefusal refusal : kDualYearRefusals) {
    widest = std::max(widest, StyleRefusalText(refusal).Whole().size());
  }
  return static_cast<int>(widest) + 2 * kMargin + kFrameColumns;
}

void ShowStyleRefusal(Toolkit& ui, StyleRefusal refusal) {
  if (refusal == StyleRefusal::InvalidDate) {
    ShowInvalidDate(ui);
  } else {
    ShowMessageBox(ui, kMessageBoxRow, DualYearBoxWidth(), StyleRefusalText(refusal).Whole());
  }
}

// Where the asking starts again when the date is refused as a whole, once
// the region is known: for a day the calendar typed never had, at the day;
// for a dual year with New Style, at the style; for any other dual year, at
// the year.
Ask AskAgainFrom(StyleRefusal refusal) {
  switch (refusal) {
    case StyleRefusal::InvalidDate: return Ask::Date;
    case StyleRefusal::DualYearNewStyle: return Ask::Style;
    case StyleRefusal::InvalidDualYear:
    case StyleRefusal::DualYearNotNext:
    case StyleRefusal::DualYearOutOfSpan:
    case StyleRefusal::YearFromJanuary: break;
  }
  return Ask::Year;
}

TypedYear AskYear(Toolkit& ui) {
  for (;;) {
    const auto year = ReadStyleYear(TextReading(ReadYearEntry(ui)));
    if (const auto* typed = std::get_if<TypedYear>(&year)) return *typed;
    ShowStyleRefusal(ui, std::get<StyleRefusal>(year));
  }
}

// O or N, read from the answer's first letter in either case; any other
// answer is refused and asked again.
Style AskStyle(Toolkit& ui) {
  for (;;) {
    const std::string answer = TextReading(PromptForEntry(ui, ui.work.panelTop + kStyleLine, page::kStylePrompt));
    const char letter = answer.empty() ? '\0' : answer.front();
    if (letter == 'O' || letter == 'o') return Style::Old;
    if (letter == 'N' || letter == 'n') return Style::New;
    ShowMessageBox(ui, kMessageBoxRow, kMessageBoxWidth, page::kNotOldOrNewText.Whole());
  }
}

// The lines of `stirps calendar --region list`: its heading, a region a
// line in the order of kCalendarRegions, then its notes.
struct RegionList {
  std::vector<std::string> heading, regions, notes;
};

RegionList RegionListRows() {
  const std::vector<std::string> lines = RegionListLines();
  const auto firstRegion = lines.begin() + 1;
  const auto firstNote = firstRegion + static_cast<std::ptrdiff_t>(kCalendarRegions.size());
  return {{lines.begin(), firstRegion}, {firstRegion, firstNote}, {firstNote, lines.end()}};
}

// The region chosen, from the one under the bar at first; none after Esc.
std::optional<std::size_t> ChooseRegion(Toolkit& ui, std::size_t first) {
  const RegionList list = RegionListRows();
  const int chosen = ChooseFromList(ui,
                                    {.title = page::kRegionTitle,
                                     .footer = page::kRegionFooter,
                                     .heading = list.heading,
                                     .items = list.regions,
                                     .notes = list.notes,
                                     .row = kRegionListRow},
                                    static_cast<int>(first) + 1);
  if (chosen == 0) return std::nullopt;
  return static_cast<std::size_t>(chosen - 1);
}

void ShowAnswer(Toolkit& ui, const OldNewStyleFacts& facts) {
  const std::vector<std::string> lines = OldNewStyleLines(facts);
  std::size_t widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, line.size());
  OpenResultWindow(ui, {.row = kAnswerRow,
                        .col = kAnswerCol,
                        .height = static_cast<int>(lines.size()) + kFrameRows,
                        .width = static_cast<int>(widest) + 2 * kMargin + kFrameColumns});
  for (std::size_t i = 0; i < lines.size(); ++i) {
    PrintInWindow(ui, static_cast<int>(i) + 1, 1 + kMargin, lines[i]);
  }
}

}  // namespace

void RunOldNewStyle(Toolkit& ui, const StartupTables& tables) {
  OpenIntroduction(ui, kIntroSize, page::kTitle, page::kIntro);
  DrawInputPanel(ui, kPanelTop, kPanelLines);

  DayAndMonth date{};
  TypedYear year;
  std::size_t region = kDefaultRegionIndex;
  Ask from = Ask::Date;
  for (;;) {
    // Each asking blanks the rows of the prompts after it.
    if (from <= Ask::Year) BlankPromptRow(ui, ui.work.panelTop + kStyleLine);
    if (from == Ask::Date) date = ReadDayAndMonth(ui, tables, DayFitsMonthInSomeCalendar);
    if (from <= Ask::Year) year = AskYear(ui);
    const Style style = AskStyle(ui);

    const std::optional<std::size_t> chosen = ChooseRegion(ui, region);
    if (!chosen) break;
    region = *chosen;
    const auto facts =
        FactsOfStyleDate(static_cast<long long>(date.day), date.month, year, style, kCalendarRegions[region]);
    if (const auto* refusal = std::get_if<StyleRefusal>(&facts)) {
      ShowStyleRefusal(ui, *refusal);
      from = AskAgainFrom(*refusal);
      continue;
    }
    CloseWindow(ui);  // the introduction
    ShowAnswer(ui, std::get<OldNewStyleFacts>(facts));
    return;
  }
  CloseWindow(ui);  // the introduction
}

}  // namespace stirps
