/*
 * Turns the words of the command line into one calculator run and an exit status. The entry point
 * wraps the input and the two sinks in a context, and the dispatcher matches the first plain word
 * against a fixed table, collects the rest as operands and calls the matched function, which
 * answers through the output helpers defined here. Answers go to one sink and complaints to the
 * other, both buffered, so the status is final only after both have been flushed. A separate test,
 * which runs nothing, tells whether the arguments ask for the full-screen program instead.
 */
#include "cli/cli.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "cli/command_context.h"
#include "text/cp437.h"
#include "text/version.h"

namespace stirps {

namespace {

constexpr int kAnyCount = -1;

struct Command {
  std::string_view name;
  std::string_view operands;  // as the usage shows them
  int count;                  // how many operands it takes, or kAnyCount
  int (*run)(CommandContext&, Operands);
  std::string_view summary;
  // The command's own options, parted by blanks: handed to it among the
  // operands, as written ("--region GB" or "--region=GB").
  std::string_view options = {};
};

// The help lists the commands in this order. A fixed count is a promise to the function beside it,
// which may index that many operands without checking; with kAnyCount the function has to check
// for itself.
constexpr std::array<Command, 11> kCommands = {{
    {"weekday", "DAY MONTH YEAR", 3, RunWeekday, "the weekday of a date"},
    {"birth", "DAY MONTH YEAR YEARS MONTHS DAYS", 6, RunBirth, "the birth date from death date and age"},
    {"calendar", "[--new] [--region CODE] DAY MONTH YEAR", kAnyCount, RunCalendar,
     "a date Old Style (Julian) and New Style\n"
     "(Gregorian), and the calendar in force\n"
     "where it was written (GB unless --region);\n"
     "--new: the date is New Style; YEAR may be\n"
     "a dual year (1731/32); --region list\n"
     "shows the regions",
     "--new --region"},
    {"soundex", "[NAME...]", kAnyCount, RunSoundex,
     "Soundex codes; no NAME, or -: one a line\n"
     "from standard input"},
    {"dm", "[NAME...]", kAnyCount, RunDm,
     "Daitch-Mokotoff Soundex codes, read as\n"
     "soundex reads names"},
    {"ahnentafel", "ANCESTOR DESCENDANT", 2, RunAhnentafel, "how an ancestor is related to a descendant"},
    {"chart", "NUMBER", 1, RunChart, "an ahnentafel number's chart and position"},
    {"cousin", "LEFT TOP", 2, RunCousin, "the cousin chart's row (1-5) and column (1-5)"},
    {"common", "FIRST SECOND", 2, RunCommon, "two descendants of a common ancestor"},
    {"henry", "NUMBER", 1, RunHenry, "the line of descent of a Modified Henry No."},
    {"henry-letter", "LETTER", 1, RunHenryLetter, "the number a letter stands for; 0 for all"},
}};

constexpr std::string_view kUsageHint = "Try 'stirps --help'.";

// The full-screen program's options, each with what it sets.
struct ScreenOption {
  std::string_view name;
  // A pointer to member, so one loop can set whichever flag belongs to the name.
  bool ScreenOptions::*set;
};
constexpr std::array<ScreenOption, 2> kScreenOptions = {{
    {"--no-mouse", &ScreenOptions::noMouse},
    {"--cursor", &ScreenOptions::cursor},
}};

const ScreenOption* FindScreenOption(std::string_view arg) {
  for (const ScreenOption& o : kScreenOptions) {
    if (o.name == arg) return &o;
  }
  return nullptr;
}

void PutHelp(CommandContext& c) {
  c.out.Put(
      "Usage: stirps [--no-mouse] [--cursor]\n"
      "       stirps COMMAND [--plain] OPERAND...\n"
      "       stirps --help | --version\n"
      "\n"
      "Calculators and reference pages for family historians. With no command\n"
      "stirps runs its full-screen program in a terminal of at least 80 x 25.\n"
      "With a command it prints the answer the screen gives, one line for each\n"
      "line of the answer window, or with --plain just the value.\n"
      "\n"
      "The full-screen program takes the mouse where the terminal reports it\n"
      "(most terminals then select text with Shift held down), and keeps its\n"
      "hidden cursor where the eye is, for screen readers:\n"
      "  --no-mouse                      leave the mouse to the terminal\n"
      "  --cursor                        show the cursor there (braille displays)\n"
      "STIRPS_NO_MOUSE and STIRPS_CURSOR, set to anything, do the same.\n"
      "\n"
      "Commands:\n");
  // The summaries stand in one column; a longer usage puts its summary on
  // the next line, and a summary goes on under itself after a line break.
  constexpr std::size_t kSummaryColumn = 34;
  const std::string indent(kSummaryColumn, ' ');
  for (const Command& command : kCommands) {
    const std::string usage = "  " + std::string(command.name) + " " + std::string(command.operands);
    c.out.Put(usage);
    // "  weekday DAY MONTH YEAR" is 24 characters and gets 10 blanks; the usage of birth is 40 and
    // moves its summary to the next line. A usage of exactly 34 moves too, as no blank would be
    // left between them.
    c.out.Put(usage.size() < kSummaryColumn ? std::string(kSummaryColumn - usage.size(), ' ') : "\n" + indent);
    for (const char ch : command.summary) {
      c.out.Put(ch);
      if (ch == '\n') c.out.Put(indent);
    }
    c.out.Put('\n');
  }
  c.out.Put(
      "\n"
      "A MONTH is a number 1-12 or the month's first three letters.\n"
      "Refused input is reported on standard error in the words of the\n"
      "program's message boxes.\n"
      "\n"
      "Exit status: 0 when answered, 1 when an input is refused or reading or\n"
      "writing fails, 2 when the command line is wrong.\n");
}

void PutVersion(CommandContext& c) {
  // The pieces are joined at compile time, so STIRPS_VERSION has to be a string literal.
  c.out.Put("stirps " STIRPS_VERSION "\n");
  c.out.Put("Reads and writes no files; run it with no command for the full-screen program.\n");
}

}  // namespace

int UsageError(CommandContext& c, const std::string& problem) {
  c.err.Put("stirps: " + problem + "\n");
  c.err.Put(kUsageHint);
  c.err.Put('\n');
  return kExitUsage;
}

namespace {

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

// An option is a word that begins with "-" and is neither "-" alone (the
// standard input) nor a negative number.
bool IsOption(std::string_view word) {
  // "-5" and "-.5" are operands, "-h" and "--plain" are options. The length is tested first so
  // that word[1] exists.
  return word.size() > 1 && word[0] == '-' && !(word[1] >= '0' && word[1] <= '9') && word[1] != '.';
}

// For "--region=GB" the name is "--region". In "--new --region" the first pass compares "--new"
// and drops six characters with the blank; the second finds no blank, so it compares all that is
// left.
bool IsOwnOption(const Command& command, std::string_view word) {
  const std::string_view name = word.substr(0, word.find('='));
  std::string_view options = command.options;
  while (!options.empty()) {
    const std::size_t end = options.find(' ');
    if (options.substr(0, end) == name) return true;
    options.remove_prefix(end == std::string_view::npos ? options.size() : end + 1);
  }
  return false;
}

}  // namespace

namespace {

// Trims while the text is still CP437, then converts it to UTF-8. Text of blanks alone puts
// nothing, which gives PutLine an empty line and PutFields an empty field with its tab kept.
void PutTrimmed(CommandContext& c, std::string_view text) {
  const auto begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return;
  c.out.Put(Cp437ToUtf8(text.substr(begin, text.find_last_not_of(' ') + 1 - begin)));
}

}  // namespace

void PutLine(CommandContext& c, std::string_view text) {
  PutTrimmed(c, text);
  c.out.Put('\n');
}

void PutFields(CommandContext& c, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (const std::string_view field : fields) {
    if (!first) c.out.Put('\t');
    first = false;
    PutTrimmed(c, field);
  }
  c.out.Put('\n');
}

// The fault is written as given, without the trimming and conversion PutLine applies.
int Refuse(CommandContext& c, std::string_view fault) {
  c.err.Put("stirps: ");
  c.err.Put(fault);
  c.err.Put('\n');
  return kExitRefused;
}

// The error is an errno value, as kept by a Writer or LineReader after a failure.
int ReportIoError(CommandContext& c, std::string_view what, int error) {
  c.err.Put("stirps: ");
  c.err.Put(what);
  c.err.Put(": ");
  c.err.Put(std::strerror(error));
  c.err.Put('\n');
  return kExitIoError;
}

void Note(CommandContext& c, std::string_view text) {
  c.err.Put("stirps: note: ");
  c.err.Put(text);
  c.err.Put('\n');
}

namespace {

// Parses the arguments and runs what they ask for; gives the exit status.
int Dispatch(CommandContext& c, std::span<const std::string_view> args) {
  const Command* command = nullptr;
  std::vector<std::string_view> operands;
  bool optionsEnded = false;
  for (const std::string_view arg : args) {
    if (!optionsEnded && IsOption(arg)) {
      // Answered as soon as it is met, so "weekday --help" prints the help and the operand count
      // is never checked.
      if (arg == "--help" || arg == "-h") {
        PutHelp(c);
        return kExitAnswered;
      }
      if (arg == "--version") {
        PutVersion(c);
        return kExitAnswered;
      }
      if (arg == "--plain") {
        c.plain = true;
        continue;
      }
      // Skipped without effect, so a screen option given together with a command is no error.
      if (FindScreenOption(arg) != nullptr) continue;  // for the screen alone
      if (arg == "--") {
        optionsEnded = true;
        continue;
      }
      // Own options are known only once the command is: "calendar --new" passes, "--new calendar"
      // is an unknown option. The word is handed on unread, and the command interprets it.
      if (command != nullptr && IsOwnOption(*command, arg)) {
        operands.push_back(arg);
        continue;
      }
      return UsageError(c, "unknown option " + Quoted(arg));
    }
    if (command != nullptr) {
      operands.push_back(arg);
      continue;
    }
    for (const Command& known : kCommands) {
      // Points into the constant table, so it stays valid after the loop.
      if (known.name == arg) command = &known;
    }
    if (command == nullptr) return UsageError(c, "unknown command " + Quoted(arg));
  }
  if (command == nullptr) return UsageError(c, "no command given");
  // This check is what lets the functions with a fixed count read operands[0] and onward directly.
  if (command->count != kAnyCount && static_cast<int>(operands.size()) != command->count) {
    return UsageError(c, std::string(command->name) + " takes " + std::to_string(command->count) + " operand" +
                             (command->count == 1 ? "" : "s") + " (" + std::string(command->operands) + "), not " +
                             std::to_string(operands.size()));
  }
  return command->run(c, operands);
}

}  // namespace

// Any word that is not a screen option gives false and leaves the caller's options untouched,
// because the flags gather in a local copy first. With no arguments the result is true and the
// options are reset to their defaults.
bool AsksForScreen(std::span<const std::string_view> args, ScreenOptions& options) {
  ScreenOptions asked;
  for (const std::string_view arg : args) {
    const ScreenOption* option = FindScreenOption(arg);
    if (option == nullptr) return false;
    asked.*(option->set) = true;
  }
  options = asked;
  return true;
}

int RunCommandLine(std::span<const std::string_view> args, ByteSource& in, ByteSink& out, ByteSink& err) {
  CommandContext c(in, out, err);
  int status = Dispatch(c, args);
  // An answer counts only once it has been written.
  c.out.Flush();
  // The error is known only after the flush, as short output waits in the buffer until then. It
  // replaces the command's own status, and its report goes into the error buffer before that one
  // is flushed.
  if (c.out.Error() != 0) status = ReportIoError(c, "write error", c.out.Error());
  c.err.Flush();
  // A failed report has nowhere to be told; the status still shows it.
  if (c.err.Error() != 0 && status == kExitAnswered) status = kExitIoError;
  return status;
}

}  // namespace stirps
