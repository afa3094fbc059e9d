// What every sub-command works with, and how each reports.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "cli/cli_io.h"

namespace stirps {

inline constexpr int kExitAnswered = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;
// A read or a write failed: the same status as a refusal, as cat gives.
inline constexpr int kExitIoError = 1;

struct CommandContext {
  CommandContext(ByteSource& input, ByteSink& output, ByteSink& errors) : in(input), out(output), err(errors) {}

  ByteSource& in;
  Writer out;
  Writer err;
  bool plain = false;  // just the value, not the screen's sentence
};

using Operands = std::span<const std::string_view>;

// A text of the cores (code page 437) as one line of UTF-8, without the
// blanks a window would centre.
void PutLine(CommandContext& c, std::string_view text);

// Values of one answer on one line, parted by tabs.
void PutFields(CommandContext& c, std::initializer_list<std::string_view> fields);

// "stirps: " + problem and the hint to try --help, on standard error;
// gives kExitUsage.
int UsageError(CommandContext& c, const std::string& problem);

// "stirps: " + fault, on standard error; gives kExitRefused.
int Refuse(CommandContext& c, std::string_view fault);
// "stirps: " + what + ": " + the error's text, on standard error; gives
// kExitIoError.
int ReportIoError(CommandContext& c, std::string_view what, int error);
// "stirps: note: " + text, on standard error.
void Note(CommandContext& c, std::string_view text);

// One function per sub-command; the operands have been counted.
int RunWeekday(CommandContext& c, Operands operands);
int RunBirth(CommandContext& c, Operands operands);
// Its operands hold its own options too, as written.
int RunCalendar(CommandContext& c, Operands operands);
int RunSoundex(CommandContext& c, Operands operands);
int RunDm(CommandContext& c, Operands operands);
int RunAhnentafel(CommandContext& c, Operands operands);
int RunChart(CommandContext& c, Operands operands);
int RunCousin(CommandContext& c, Operands operands);
int RunCommon(CommandContext& c, Operands operands);
int RunHenry(CommandContext& c, Operands operands);
int RunHenryLetter(CommandContext& c, Operands operands);

}  // namespace stirps
