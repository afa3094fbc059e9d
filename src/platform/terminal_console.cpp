#include "platform/terminal_console.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>

#include "platform/escapes.h"
#include "platform/keys.h"
#include "platform/terminal_modes.h"

namespace stirps {

namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
constexpr double kEscPause = 0.050;  // with nothing more to read, a lone Esc is the Esc key after this
// A paste may come in several pieces, and what is left of one taken for
// typing could press Enter: a paste whose end mark never comes ends after
// a longer pause.
constexpr double kPastePause = 0.500;
constexpr double kAnimationPause = 0.008;  // a whole opening takes about a tenth of a second
constexpr double kResizeSettle = 0.100;    // window changes closer together than this are one burst
// One read never brings more keys than the type-ahead holds, so keys read
// when it is empty are never refused; only typing during a timed wait is.
constexpr std::size_t kReadBytes = TypeAhead::kKeys;
constexpr int kCtrlC = 3;
constexpr int kNoticeLines = 4;

double Now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

int TimeoutMs(double until) {
  if (until == kForever) return -1;
  const double ms = std::ceil((until - Now()) * 1000);
  return ms <= 0 ? 0 : ms >= INT_MAX ? INT_MAX : static_cast<int>(ms);
}

bool EndsAtNotice(const Keystroke& key) { return key.Is('q') || key.Is('Q') || key.Is(keys::kEsc) || key.Is(kCtrlC); }

// The terminal opened afresh for output, non-blocking, so that no write
// can block and the shell's own opening is left as it was; -1 when it
// cannot be opened as the same terminal.
int OpenOwnOutput(int out) {
  const char* name = ttyname(out);
  if (name == nullptr) return -1;
  const int fd = open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat mine {};
  struct stat theirs {};
  if (fstat(fd, &mine) == 0 && fstat(out, &theirs) == 0 && mine.st_rdev == theirs.st_rdev) return fd;
  close(fd);
  return -1;
}

}  // namespace

std::unique_ptr<TerminalConsole> TerminalConsole::Open(std::string& error, const TerminalOptions& options, int in,
                                                       int out) {
  if (!isatty(in) || !isatty(out)) {
    error = "standard input and output must be a terminal (STIRPS is an interactive program)";
    return nullptr;
  }
  termios saved{};
  if (tcgetattr(in, &saved) != 0) {
    error = std::string("cannot read the terminal's modes: ") + std::strerror(errno);
    return nullptr;
  }
  const std::optional<TerminalTraits> traits = TraitsOfThisTerminal(error);
  if (!traits) return nullptr;
  const int own = OpenOwnOutput(out);
  int foundFlags = -1;
  if (own < 0) {
    // Shared with the shell: non-blocking for the run, put back after it.
    foundFlags = fcntl(out, F_GETFL);
    if (foundFlags >= 0) fcntl(out, F_SETFL, foundFlags | O_NONBLOCK);
  }
  const bool mouse = options.mouse && std::getenv(kNoMouseVariable) == nullptr && traits->mouse;
  const bool cursorShown = options.cursorShown || std::getenv(kCursorVariable) != nullptr;
  return std::unique_ptr<TerminalConsole>(new TerminalConsole(in, own >= 0 ? own : out, own >= 0, foundFlags, saved,
                                                              *traits, KeyDialectFor(std::getenv("TERM")),
                                                              mouse ? Mouse::On : Mouse::Off, cursorShown));
}

TerminalConsole::TerminalConsole(int in, int out, bool ownsOut, int outFoundFlags, const termios& saved,
                                 TerminalTraits traits, KeyDialect dialect, Mouse mouse, bool cursorShown)
    : in_(in),
      out_(out),
      mouse_(mouse),
      ownsOut_(ownsOut),
      outFoundFlags_(outFoundFlags),
      saved_(saved),
      signals_(CrashRestore{in, saved, out, RestoreSequence(kScreenRows, 1, mouse), outFoundFlags}),
      renderer_(traits, cursorShown),
      decoder_(dialect) {
  CheckSize();
}

TerminalConsole::~TerminalConsole() {
  Restore(true);
  if (ownsOut_) close(out_);
}

void TerminalConsole::Start() {
  EnterRaw();
  Write(ScrollOffSequence(rows_));  // before the first clear, so the shell's lines survive above the program
}

void TerminalConsole::EnterRaw() {
  const termios raw = RawModes(saved_);
  tcsetattr(in_, TCSANOW, &raw);  // not TCSAFLUSH: keys typed ahead are kept
  Write(SetUpSequence(mouse_));
  renderer_.Invalidate();  // the cursor was hidden behind the renderer's back
}

void TerminalConsole::PutBackOutputFlags() {
  if (outFoundFlags_ >= 0) fcntl(out_, F_SETFL, outFoundFlags_);
}

void TerminalConsole::HandBack() {
  tcsetattr(in_, TCSANOW, &saved_);
  WriteWithoutWaiting(RestoreSequence(kScreenRows, 1, mouse_));
  PutBackOutputFlags();
}

void TerminalConsole::Restore(bool abnormal) {
  if (restored_) return;
  restored_ = true;
  signals_.Disarm();
  if (abnormal) {
    HandBack();
    return;
  }
  // Quit: the shell goes on where the program left its cursor, on rows
  // erased in its own colours. The terminal is still reading, so the
  // sequence may wait for it (a signal still ends the wait).
  tcsetattr(in_, TCSANOW, &saved_);
  const bool placed = ScreenImage::OnScreen(wanted_.cursorRow, wanted_.cursorCol);
  try {
    Write(placed ? RestoreSequence(wanted_.cursorRow, wanted_.cursorCol, mouse_) : RestoreSequence(0, 0, mouse_));
  } catch (...) {
    PutBackOutputFlags();
    throw;
  }
  PutBackOutputFlags();
}

void TerminalConsole::Write(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(out_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) throw RunEnded::TerminalGone();  // EIO or EPIPE
    // The terminal is not reading: wait for it, or for a signal to end the wait.
    pollfd fds[2] = {{out_, POLLOUT, 0}, {signals_.fd(), POLLIN, 0}};
    if (poll(fds, 2, -1) < 0 && errno != EINTR && errno != EAGAIN) throw RunEnded::TerminalGone();
    signals_.Drain();  // what came is in the flags; the rest is acted on after the frame
    if (const int sig = signals_.TakeEnding()) throw RunEnded::BySignal(sig);
    if (signals_.Take(SIGTSTP)) {
      // Stopped as when idle. The rest of these bytes is given up: on
      // SIGCONT the screen is redrawn in full.
      Suspend();
      return;
    }
  }
}

void TerminalConsole::WriteWithoutWaiting(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(out_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return;  // what the terminal does not take now is given up
    }
  }
}

void TerminalConsole::CheckSize() {
  winsize ws{};
  if (ioctl(out_, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    rows_ = ws.ws_row;
    cols_ = ws.ws_col;
  }
  tooSmall_ = rows_ < kScreenRows || cols_ < kScreenCols;
  renderer_.SetTerminalSize(rows_, cols_);
}

void TerminalConsole::ShowNotice() {
  const std::string lines[kNoticeLines] = {
      "STIRPS needs a terminal of 80 \u00d7 25.",
      "This one is " + std::to_string(cols_) + " \u00d7 " + std::to_string(rows_) + ".",
      "Make it larger to go on,",
      "or press q to quit.",
  };
  // The mouse selects text at the notice, as in the shell.
  std::string out = esc::DefaultRendition() + esc::ResetMode(esc::DECMode::CursorShown) + MouseReports(mouse_, false) +
                    esc::ClearScreen();
  const int top = std::max(1, (rows_ - kNoticeLines) / 2 + 1);
  for (int i = 0; i < kNoticeLines; ++i) {
    int width = 0;  // in characters, not bytes
    for (char c : lines[i]) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    const int col = std::max(1, (cols_ - width) / 2 + 1);
    out += esc::CursorTo(top + i, col) + lines[i];
  }
  Write(out);
  renderer_.Invalidate();  // cleared, and the cursor hidden, behind the renderer's back
  noticeShown_ = true;
}

void TerminalConsole::Redraw() {
  renderer_.Invalidate();
  if (tooSmall_) {
    ShowNotice();
    return;
  }
  output_ = noticeShown_ ? MouseReports(mouse_, true) : "";
  noticeShown_ = false;
  renderer_.Render(wanted_, output_);
  frameDue_ = false;
  Write(output_);
  screenShown_ = true;
}

void TerminalConsole::Suspend() {
  // Stopped from outside: the terminal goes back to the shell first
  // (already done when the program is handing it back for good).
  if (restored_) {
    SignalWatch::StopHere();
    return;
  }
  HandBack();
  signals_.Disarm();
  SignalWatch::StopHere();
  signals_.Arm();
  if (outFoundFlags_ >= 0) fcntl(out_, F_SETFL, outFoundFlags_ | O_NONBLOCK);
}

void TerminalConsole::ActOnSignals() {
  if (!signals_.Arrived() && resizeDue_ == 0) return;
  if (const int sig = signals_.TakeEnding()) throw RunEnded::BySignal(sig);
  bool resumed = false;
  if (signals_.Take(SIGTSTP)) {
    Suspend();
    resumed = true;
  }
  if (signals_.Take(SIGCONT)) resumed = true;  // SIGSTOP cannot be caught: the modes may not have survived
  if (resumed) {
    if (const int sig = signals_.TakeEnding()) throw RunEnded::BySignal(sig);
    signals_.Take(SIGWINCH);  // this redraw is the resize's too
    resizeDue_ = 0;
    EnterRaw();
    CheckSize();
    Redraw();
    return;
  }
  // Every window change redraws in full, even at the same size, but only
  // once a burst of them is over; the size then is the one drawn for.
  if (signals_.Take(SIGWINCH)) resizeDue_ = Now() + kResizeSettle;
  if (resizeDue_ > 0 && Now() >= resizeDue_) {
    resizeDue_ = 0;
    CheckSize();
    Redraw();
  }
}

void TerminalConsole::TakeKeys() {
  bool refused = false;
  while (decoder_.HasKey()) {
    const Keystroke key = decoder_.PopKey();
    if (tooSmall_) {
      // Keys typed at the size notice are not kept for later.
      if (EndsAtNotice(key)) throw RunEnded::AtNotice(screenShown_);
      continue;
    }
    // No mouse event waits as type-ahead, so none can fill the buffer; and
    // a run without the mouse takes none, should the terminal send them.
    if (key.kind == Keystroke::Kind::Mouse && (!awaitingKey_ || mouse_ == Mouse::Off)) continue;
    if (!typeAhead_.Push(key)) refused = true;
  }
  if (refused) Beep();  // as a full keyboard buffer does; once for the lot
}

void TerminalConsole::ReadInput() {
  unsigned char bytes[kReadBytes];
  const ssize_t n = read(in_, bytes, sizeof bytes);
  if (n == 0) throw RunEnded::TerminalGone();
  if (n < 0) {
    if (errno == EINTR || errno == EAGAIN) return;
    throw RunEnded::TerminalGone();
  }
  for (ssize_t i = 0; i < n; ++i) decoder_.Feed(bytes[i]);
  TakeKeys();
  // The pause for the rest of a sequence starts once there is nothing more
  // to read; bytes that waited while the program was busy are the rest.
  if (decoder_.Pending()) escDue_ = Now() + (decoder_.Pasting() ? kPastePause : kEscPause);
}

void TerminalConsole::Pump(double until) {
  ActOnSignals();
  double wake = until;
  if (decoder_.Pending()) wake = std::min(wake, escDue_);
  if (resizeDue_ > 0) wake = std::min(wake, resizeDue_);
  pollfd fds[2] = {{in_, POLLIN, 0}, {signals_.fd(), POLLIN, 0}};
  if (poll(fds, 2, TimeoutMs(wake)) < 0) {
    if (errno == EINTR || errno == EAGAIN) return;
    throw RunEnded::TerminalGone();  // waiting on the terminal has failed: ended as a hang-up, never a spin
  }
  if (fds[1].revents & POLLIN) signals_.Drain();
  if (fds[0].revents & POLLNVAL) throw RunEnded::TerminalGone();
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
    ReadInput();
  } else if (decoder_.Pending() && Now() >= escDue_) {
    decoder_.Expire();  // nothing came within the pause
    TakeKeys();
  }
  ActOnSignals();
}

Keystroke TerminalConsole::ReadKey() {
  awaitingKey_ = true;
  for (;;) {
    ActOnSignals();  // between queued keys too: no signal waits behind type-ahead
    if (!tooSmall_ && !typeAhead_.Empty()) return typeAhead_.Pop();
    Pump(0);  // what has come already is acted on before anything is drawn
    if (!tooSmall_ && !typeAhead_.Empty()) continue;
    Flush();
    Pump(kForever);  // blocks: no CPU while the user thinks
  }
}

void TerminalConsole::Wait(double seconds) {
  awaitingKey_ = false;
  Flush();
  const double until = Now() + seconds;
  while (Now() < until) {
    Pump(until);
    if (bellDue_) Flush();  // keys refused meanwhile: the bell at once, but once for the frame
  }
}

void TerminalConsole::Beep() { bellDue_ = true; }

void TerminalConsole::Show(const ScreenImage& screen, FrameKind kind) {
  wanted_ = screen;
  frameDue_ = true;
  if (kind == FrameKind::Animation) Wait(kAnimationPause);
}

void TerminalConsole::Flush() {
  output_.clear();
  if (frameDue_) {
    frameDue_ = false;
    bellRung_ = false;  // a new frame may ring the bell once
    if (tooSmall_) {
      // Too small from the start: no signal has drawn the notice yet.
      if (!noticeShown_) ShowNotice();
    } else if (resizeDue_ == 0) {  // else the redraw after the burst draws it
      renderer_.Render(wanted_, output_);
      if (!output_.empty()) screenShown_ = true;
    }
  }
  if (bellDue_ && !bellRung_) {
    output_ += '\a';
    bellRung_ = true;
  }
  bellDue_ = false;
  if (!output_.empty()) Write(output_);  // one write per frame
}

void TerminalConsole::End(const ScreenImage& screen) {
  Show(screen, FrameKind::Still);
  Flush();
  Restore(false);
}

int RunOnTerminal(TerminalConsole& console, const std::function<void(Console&)>& program) {
  try {
    console.Start();
    program(console);
    console.Restore(false);
    return 0;
  } catch (const RunEnded& end) {
    console.Restore(true);
    switch (end.cause) {
      case RunEnded::Cause::Signal:
        signal(end.signal, SIG_DFL);
        raise(end.signal);
        return 128 + end.signal;
      case RunEnded::Cause::LeftAtNotice:
        // Nothing of the program was seen: a plain "no". Otherwise it ends
        // as a hang-up would.
        return end.screenShown ? 1 : 0;
      case RunEnded::Cause::TerminalGone:
      case RunEnded::Cause::KeysRanOut: break;
    }
    return 1;
  }
}

}  // namespace stirps
