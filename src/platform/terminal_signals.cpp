#include "platform/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace stirps {

namespace {

enum class SignalUse {
  End,     // sent from outside to end the program: the main loop puts the terminal back, then raises it again
  Crash,   // the program faulted: put back from the handler, on a stack of its own, then raised again
  Ignore,  // a write to a closed terminal fails with EPIPE, which ends the program as a hang-up
  Stop,    // SIGTSTP: the terminal is given back, then the process stops
  Resume,  // SIGCONT: raw mode again and one full redraw
  Resize,  // SIGWINCH: one full redraw once a burst has passed
};

struct SignalRule {
  int signal;
  SignalUse use;
};

// Every catchable signal whose default action ends the process, and the
// three that change the terminal under the program. The real-time signals
// (SIGRTMIN to SIGRTMAX) also end it by default; they are Ends too, below.
constexpr SignalRule kSignalRules[] = {
    {SIGHUP, SignalUse::End},     {SIGINT, SignalUse::End},      {SIGQUIT, SignalUse::End},
    {SIGTERM, SignalUse::End},    {SIGUSR1, SignalUse::End},     {SIGUSR2, SignalUse::End},
    {SIGALRM, SignalUse::End},    {SIGVTALRM, SignalUse::End},   {SIGPROF, SignalUse::End},
    {SIGXCPU, SignalUse::End},    {SIGXFSZ, SignalUse::End},     {SIGIO, SignalUse::End},
#ifdef SIGPWR
    {SIGPWR, SignalUse::End},
#endif
#ifdef SIGSTKFLT
    {SIGSTKFLT, SignalUse::End},
#endif
    {SIGSEGV, SignalUse::Crash},  {SIGBUS, SignalUse::Crash},    {SIGFPE, SignalUse::Crash},
    {SIGILL, SignalUse::Crash},   {SIGABRT, SignalUse::Crash},   {SIGTRAP, SignalUse::Crash},
    {SIGSYS, SignalUse::Crash},   {SIGPIPE, SignalUse::Ignore},  {SIGTSTP, SignalUse::Stop},
    {SIGCONT, SignalUse::Resume}, {SIGWINCH, SignalUse::Resize},
};

constexpr std::size_t kAltStackBytes = 64 * 1024;  // enough for the restore, whatever overflowed
constexpr std::size_t kRestoreBytes = 128;

// Signal handlers can only reach static storage; these few values are the
// platform layer's own and hold nothing of the program's state.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
int gPipe[2] = {-1, -1};
volatile sig_atomic_t gArrived[NSIG];
volatile sig_atomic_t gAnyArrived = 0;
volatile sig_atomic_t gArmed = 0;
int gModesFd = -1;
termios gModes;
int gOutFd = -1;
int gOutFlags = -1;
char gSequence[kRestoreBytes];
std::size_t gSequenceLength = 0;
alignas(16) char gAltStack[kAltStackBytes];

// What was there before, put back when the watch goes.
struct sigaction gFound[NSIG];
bool gInstalled[NSIG];
stack_t gFoundStack;
std::terminate_handler gFoundTerminate = nullptr;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void OnSignal(int sig) {
  const int saved = errno;
  gArrived[sig] = 1;
  gAnyArrived = 1;
  const char byte = 0;
  if (gPipe[1] >= 0) (void)!write(gPipe[1], &byte, 1);  // a full pipe is awake already
  errno = saved;
}

void RestoreFromHandler() {
  if (!gArmed) return;
  gArmed = 0;
  tcsetattr(gModesFd, TCSANOW, &gModes);  // first: a write that cannot go must not keep the modes raw
  (void)!write(gOutFd, gSequence, gSequenceLength);
  if (gOutFlags >= 0) fcntl(gOutFd, F_SETFL, gOutFlags);
}

void OnCrash(int sig) {
  RestoreFromHandler();
  signal(sig, SIG_DFL);
  raise(sig);  // delivered when the handler returns
}

void OnTerminate() {
  RestoreFromHandler();
  std::abort();
}

void Install(int sig, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  struct sigaction found {};
  sigaction(sig, &action, &found);
  if (!gInstalled[sig]) gFound[sig] = found;
  gInstalled[sig] = true;
}

// A signal ignored when the program started (nohup, a background job)
// stays ignored: whoever started it asked for that.
bool FoundIgnored(int sig) {
  struct sigaction found {};
  sigaction(sig, nullptr, &found);
  return found.sa_handler == SIG_IGN;
}

template <typename Each>
void ForEachEnding(Each each) {
  for (const SignalRule& rule : kSignalRules) {
    if (rule.use == SignalUse::End) each(rule.signal);
  }
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) each(sig);
}

}  // namespace

SignalWatch::SignalWatch(const CrashRestore& crash) {
  if (gPipe[0] < 0 && pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) gPipe[0] = gPipe[1] = -1;
  for (auto& arrived : gArrived) arrived = 0;
  gAnyArrived = 0;
  gModesFd = crash.modesFd;
  gModes = crash.modes;
  gOutFd = crash.outFd;
  gOutFlags = crash.outFlags;
  gSequenceLength = std::min(crash.sequence.size(), sizeof gSequence);
  std::memcpy(gSequence, crash.sequence.data(), gSequenceLength);
  gArmed = 1;

  stack_t stack{};
  stack.ss_sp = gAltStack;
  stack.ss_size = sizeof gAltStack;
  sigaltstack(&stack, &gFoundStack);

  // No SA_RESTART for the signals that end the program: every wait must
  // come back to look at them.
  ForEachEnding([](int sig) {
    if (!FoundIgnored(sig)) Install(sig, OnSignal, 0);
  });
  for (const SignalRule& rule : kSignalRules) {
    switch (rule.use) {
      case SignalUse::Crash: Install(rule.signal, OnCrash, SA_ONSTACK); break;
      case SignalUse::Ignore: Install(rule.signal, SIG_IGN, 0); break;
      case SignalUse::Stop:
      case SignalUse::Resume:
      case SignalUse::Resize: Install(rule.signal, OnSignal, SA_RESTART); break;
      case SignalUse::End: break;
    }
  }
  gFoundTerminate = std::set_terminate(OnTerminate);
}

SignalWatch::~SignalWatch() {
  gArmed = 0;
  std::set_terminate(gFoundTerminate);
  for (int sig = 1; sig < NSIG; ++sig) {
    if (gInstalled[sig]) sigaction(sig, &gFound[sig], nullptr);
    gInstalled[sig] = false;
  }
  sigaltstack(&gFoundStack, nullptr);
}

int SignalWatch::fd() const { return gPipe[0]; }

void SignalWatch::Drain() {
  char bytes[256];
  while (gPipe[0] >= 0 && read(gPipe[0], bytes, sizeof bytes) > 0) {
  }
}

bool SignalWatch::Arrived() {
  if (!gAnyArrived) return false;
  gAnyArrived = 0;  // before the flags are looked at: one that comes meanwhile is seen next time
  return true;
}

bool SignalWatch::Take(int sig) {
  if (!gArrived[sig]) return false;
  gArrived[sig] = 0;
  return true;
}

int SignalWatch::TakeEnding() {
  int found = 0;
  ForEachEnding([&found](int sig) {
    if (found == 0 && gArrived[sig]) {
      gArrived[sig] = 0;
      found = sig;
    }
  });
  return found;
}

void SignalWatch::Disarm() { gArmed = 0; }
void SignalWatch::Arm() { gArmed = 1; }

void SignalWatch::StopHere() {
  signal(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);
  Install(SIGTSTP, OnSignal, SA_RESTART);
}

}  // namespace stirps
