// What every calculator is made of besides its prompts: an introduction
// window at the top left and a result window that stays beside the
// sub-menu until the next routine's PrepareWorkArea closes it.
#pragma once

#include <span>
#include <string_view>

#include "text/page.h"

#include "ui/attr.h"
#include "ui/messages.h"
#include "ui/window_stack.h"

namespace stirps {

struct Toolkit;

inline constexpr WindowLook kIntroductionLook{.attr = FNattr(kWhite, kBrown)};
inline constexpr WindowLook kResultLook{.attr = FNattr(kYellow, kBlack)};

// The introduction's size; it always stands at row 2, column 2.
struct IntroductionSize {
  int height;
  int width = 40;
};

// Opens the introduction with its title centred on the top frame and its
// lines, each at its own row and column, or rows one under the other from
// window row 1, column 2.
void OpenIntroduction(Toolkit& ui, IntroductionSize size, std::string_view title, std::span<const PageLine> lines);
void OpenIntroduction(Toolkit& ui, IntroductionSize size, std::string_view title,
                      std::span<const std::string_view> rows);

// What a window's frame adds to its inside: a row above and below, a
// column on either side.
inline constexpr int kFrameRows = 2;
inline constexpr int kFrameColumns = 2;

// Which of the two work-area flags tells PrepareWorkArea to close the window.
enum class LeftOpen { Result, Extra };

// Opens a result window and leaves it for PrepareWorkArea.
void OpenResultWindow(Toolkit& ui, const WindowPlace& place, LeftOpen flag = LeftOpen::Result);

// One prompt of a calculator: its screen row and its text.
struct PromptRow {
  int row;
  std::string_view text;
};

// The number read from one entry, with no check.
double PromptForNumber(Toolkit& ui, const PromptRow& prompt);

// Asks until the number read from the entry is accepted; each refusal
// shows its message box and asks again on the same row.
double AskForNumber(Toolkit& ui, const PromptRow& prompt, bool (*accepted)(double),
                    void (*refusal)(Toolkit&) = ShowInvalidNumber);

}  // namespace stirps
