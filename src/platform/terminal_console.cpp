#include "platform/terminal_console.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>

#include "platform/cp437.h"

namespace stirps {

namespace {

// Signal handlers can only reach static storage; these few values are the
// platform layer's own and hold nothing of the program's state.
int gSignalPipe[2] = {-1, -1};
termios gSavedModes;
int gTerminalFd = -1;  // whose modes are saved and put back
int gOutputFd = -1;    // where the screen goes
volatile sig_atomic_t gRestored = 1;
constexpr char kCrashRestore[] = "\x1b[0m\x1b[25;1H\x1b[2K\x1b[?25h\x1b[?7h";

constexpr int kAsyncSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGWINCH, SIGTSTP, SIGCONT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr double kEscPause = 0.050;  // seconds after which a lone Esc is the Esc key
constexpr double kAnimationPause = 0.008;  // a whole opening takes about a tenth of a second

void OnAsyncSignal(int sig) {
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(sig);
  if (gSignalPipe[1] >= 0) (void)!write(gSignalPipe[1], &byte, 1);
  errno = saved;
}

void RestoreFromHandler() {
  if (gRestored) return;
  gRestored = 1;
  (void)!write(gOutputFd, kCrashRestore, sizeof kCrashRestore - 1);
  tcsetattr(gTerminalFd, TCSANOW, &gSavedModes);
}

void OnCrashSignal(int sig) {
  RestoreFromHandler();
  signal(sig, SIG_DFL);
  raise(sig);
}

void OnTerminate() {
  RestoreFromHandler();
  std::abort();
}

void Install(int sig, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(sig, &action, nullptr);
}

double Now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

}  // namespace

std::unique_ptr<TerminalConsole> TerminalConsole::Open(std::string& error) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    error = "standard input and output must be a terminal (STIRPS is an interactive program)";
    return nullptr;
  }
  termios saved{};
  if (tcgetattr(STDIN_FILENO, &saved) != 0) {
    error = std::string("cannot read the terminal's modes: ") + std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<TerminalConsole>(
      new TerminalConsole(STDIN_FILENO, STDOUT_FILENO, saved, ModeFromEnvironment()));
}

TerminalConsole::TerminalConsole(int in, int out, const termios& saved, ColourMode mode)
    : in_(in), out_(out), saved_(saved), renderer_(mode) {
  if (gSignalPipe[0] < 0 && pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) gSignalPipe[0] = gSignalPipe[1] = -1;
  gSavedModes = saved;
  gTerminalFd = in;
  gOutputFd = out;
  gRestored = 0;
  for (int sig : kAsyncSignals) Install(sig, OnAsyncSignal);
  for (int sig : kCrashSignals) Install(sig, OnCrashSignal);
  signal(SIGPIPE, SIG_IGN);
  std::set_terminate(OnTerminate);
  EnterRaw();
  CheckSize();
}

TerminalConsole::~TerminalConsole() { Restore(true); }

void TerminalConsole::EnterRaw() {
  termios raw = saved_;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(in_, TCSANOW, &raw);  // not TCSAFLUSH: keys typed ahead are kept
  // Cursor hidden, line wrap off, keypad numeric.
  Write("\x1b[?25l\x1b[?7l\x1b>");
  renderer_.Invalidate();
}

void TerminalConsole::Restore(bool abnormal) {
  if (restored_) return;
  restored_ = true;
  gRestored = 1;
  std::string seq = "\x1b[0m";
  if (abnormal) {
    seq += "\x1b[25;1H\x1b[2K";
  } else if (ScreenImage::OnScreen(wanted_.cursorRow, wanted_.cursorCol)) {
    seq += "\x1b[" + std::to_string(wanted_.cursorRow) + ";" + std::to_string(wanted_.cursorCol) + "H";
  }
  seq += "\x1b[?25h\x1b[?7h";
  (void)!write(out_, seq.data(), seq.size());
  tcsetattr(in_, TCSANOW, &saved_);
}

void TerminalConsole::Write(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(out_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
      continue;
    } else {
      throw TerminalClosed{};  // EIO or EPIPE: the terminal has gone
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
}

void TerminalConsole::ShowNotice() {
  const std::string lines[] = {
      "STIRPS needs a terminal of 80 \u00d7 25.",
      "This one is " + std::to_string(cols_) + " \u00d7 " + std::to_string(rows_) + ".",
      "Make it larger to go on.",
  };
  std::string out = "\x1b[0m\x1b[?25l\x1b[H\x1b[2J";
  const int top = std::max(1, rows_ / 2 - 1);
  for (int i = 0; i < 3; ++i) {
    int width = 0;  // in characters, not bytes
    for (char c : lines[i]) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    const int col = std::max(1, (cols_ - width) / 2 + 1);
    out += "\x1b[" + std::to_string(top + i) + ";" + std::to_string(col) + "H" + lines[i];
  }
  Write(out);
  renderer_.Invalidate();
  noticeShown_ = true;
}

void TerminalConsole::Redraw() {
  renderer_.Invalidate();
  if (tooSmall_) {
    ShowNotice();
    return;
  }
  noticeShown_ = false;
  output_.clear();
  renderer_.Render(wanted_, output_);
  Write(output_);
}

void TerminalConsole::HandleSignal(int sig) {
  switch (sig) {
    case SIGWINCH:
      CheckSize();
      Redraw();  // in full, even when the size did not change
      return;
    case SIGTSTP:
      // Stopped from outside: give the terminal back first, stop, and on
      // return take it again and draw everything.
      tcsetattr(in_, TCSANOW, &saved_);
      Write("\x1b[0m\x1b[25;1H\x1b[?25h\x1b[?7h");
      signal(SIGTSTP, SIG_DFL);
      raise(SIGTSTP);
      Install(SIGTSTP, OnAsyncSignal);
      EnterRaw();
      CheckSize();
      Redraw();
      return;
    case SIGCONT:
      // The modes may not have survived a stop that could not be caught.
      EnterRaw();
      CheckSize();
      Redraw();
      return;
    default:
      throw TerminalSignal{sig};
  }
}

bool TerminalConsole::Pump(int timeoutMs) {
  pollfd fds[2] = {{in_, POLLIN, 0}, {gSignalPipe[0], POLLIN, 0}};
  const int ready = poll(fds, gSignalPipe[0] >= 0 ? 2 : 1, timeoutMs);
  if (ready <= 0) return false;  // timed out, or interrupted by a signal now waiting in the pipe
  if (gSignalPipe[0] >= 0 && (fds[1].revents & POLLIN)) {
    unsigned char sigs[32];
    const ssize_t n = read(gSignalPipe[0], sigs, sizeof sigs);
    for (ssize_t i = 0; i < n; ++i) HandleSignal(sigs[i]);
  }
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
    unsigned char bytes[4096];
    const ssize_t n = read(in_, bytes, sizeof bytes);
    if (n == 0) throw TerminalClosed{};
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) return false;
      throw TerminalClosed{};
    }
    // Bytes that come after the Esc pause are not the rest of a sequence,
    // even when nobody was waiting for a key meanwhile (a timed wait).
    const double now = Now();
    if (decoder_.Pending() && now - lastInput_ >= kEscPause) decoder_.Expire();
    lastInput_ = now;
    for (ssize_t i = 0; i < n; ++i) decoder_.Feed(bytes[i]);
    return true;
  }
  return false;
}

void TerminalConsole::PumpFor(double seconds) {
  const double deadline = Now() + seconds;
  for (double left = seconds; left > 0; left = deadline - Now()) {
    Pump(static_cast<int>(left * 1000) + 1);
  }
}

int TerminalConsole::ReadKey() {
  for (;;) {
    if (!tooSmall_ && decoder_.HasKey()) return decoder_.PopKey();
    if (decoder_.Pending()) {
      const double left = lastInput_ + kEscPause - Now();
      if (left <= 0) {
        decoder_.Expire();
        continue;
      }
      Pump(static_cast<int>(left * 1000) + 1);
    } else {
      Pump(-1);  // blocks: no CPU while the user thinks
    }
  }
}

bool TerminalConsole::KeyWaiting() {
  Pump(0);
  return !tooSmall_ && decoder_.HasKey();
}

void TerminalConsole::Wait(double seconds) { PumpFor(seconds); }

void TerminalConsole::Beep() { Write("\a"); }

void TerminalConsole::Show(const ScreenImage& screen, FrameKind kind) {
  wanted_ = screen;
  if (tooSmall_) {
    // Too small from the start: no signal has drawn the notice yet.
    if (!noticeShown_) ShowNotice();
    return;
  }
  output_.clear();
  renderer_.Render(wanted_, output_);
  if (!output_.empty()) Write(output_);  // one write per frame
  if (kind == FrameKind::Animation) PumpFor(kAnimationPause);
}

void TerminalConsole::End(const ScreenImage& screen) {
  Show(screen, FrameKind::Still);
  Restore(false);
}

int RunOnTerminal(TerminalConsole& console, const std::function<void(Console&)>& program) {
  try {
    program(console);
    console.Restore(false);
    return 0;
  } catch (const TerminalClosed&) {
    console.Restore(true);
    return 1;
  } catch (const TerminalSignal& s) {
    console.Restore(true);
    signal(s.signal, SIG_DFL);
    raise(s.signal);
    return 128 + s.signal;
  }
}

}  // namespace stirps
