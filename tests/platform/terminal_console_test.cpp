// The real terminal console on a pseudo-terminal of the test's own: the
// Esc pause, the type-ahead buffer and the crash path on a stack overflow.
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/keys.h"
#include "platform/terminal_console.h"
#include "platform/terminal_modes.h"
#include "platform/type_ahead.h"
#include "support/keystrokes.h"
#include "support/scoped_variable.h"

namespace stirps {
namespace {

using namespace std::chrono_literals;
using testing::Chr;
using testing::Keys;
using testing::ScopedVariable;
using testing::Typed;

// A pty of 80 x 25 whose slave side is the console's terminal; the test
// types on the master side and reads what the console wrote there. The
// terminal is an xterm, which reports the mouse, unless a test says else.
class PtyConsole : public ::testing::Test {
 protected:
  void SetUp() override {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
    ASSERT_EQ(tcgetattr(slave_, &found_), 0);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  }
  void TearDown() override {
    console_.reset();
    close(slave_);
    close(master_);
  }

  TerminalConsole& Console() {
    if (!console_) {
      std::string error;
      console_ = TerminalConsole::Open(error, options_, slave_, slave_);
      EXPECT_TRUE(console_) << error;
      console_->Start();
    }
    return *console_;
  }

  void Type(const std::string& bytes) const {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  // Everything the console has written so far.
  std::string Output() {
    char buffer[4096];
    for (ssize_t n; (n = read(master_, buffer, sizeof buffer)) > 0;)
      output_.append(buffer, static_cast<std::size_t>(n));
    return output_;
  }

  Keys Read(std::size_t count) {
    Keys keys;
    while (keys.size() < count) keys.push_back(Console().ReadKey());
    return keys;
  }

  int master_ = -1, slave_ = -1;
  termios found_{};
  ScopedVariable term_{"TERM", "xterm-256color"};
  ScopedVariable noMouse_{kNoMouseVariable, nullptr};
  ScopedVariable cursor_{kCursorVariable, nullptr};
  TerminalOptions options_;
  std::unique_ptr<TerminalConsole> console_;
  std::string output_;
};

const Keystroke kDown = testing::Ext(keys::kDown);

ScreenImage Saying(const std::string& text) {
  ScreenImage image;
  for (std::size_t i = 0; i < text.size(); ++i) image.cells[i].ch = static_cast<std::uint8_t>(text[i]);
  return image;
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST_F(PtyConsole, BytesThatWaitedWhileTheProgramWasBusyCompleteTheSequence) {
  // The sequence arrives in two reads 60 ms apart, longer than the Esc
  // pause, but the rest was already there when the console looked again.
  Type("x\x1b");
  EXPECT_EQ(Read(1), Typed("x"));     // read with the Esc: the sequence is pending
  std::this_thread::sleep_for(60ms);  // the program is busy with the x meanwhile
  Type("[B");
  EXPECT_EQ(Read(1), Keys{kDown});
}

TEST_F(PtyConsole, ASequenceInOneReadAfterALongStallIsOneKey) {
  Type("x");
  EXPECT_EQ(Read(1), Typed("x"));
  std::this_thread::sleep_for(300ms);
  Type("\x1b[B");
  EXPECT_EQ(Read(1), Keys{kDown});
}

TEST_F(PtyConsole, AnEscWithNothingMoreWithinThePauseIsTheEscKey) {
  Console();
  std::thread typist([this] {
    Type("\x1b");
    std::this_thread::sleep_for(150ms);  // the console is waiting all along
    Type("[B");
  });
  const Keys keys = Read(3);
  typist.join();
  EXPECT_EQ(keys, Typed("\x1b[B"));
}

TEST_F(PtyConsole, KeysBeyondTheTypeAheadAreRefusedWithABeep) {
  Console();
  // Typed during a wait, in one go: only the buffer's worth is kept.
  std::string flood(TypeAhead::kKeys + 100, 'a');
  flood.back() = 'z';
  Type(flood);
  Console().Wait(0.2);
  EXPECT_EQ(Count(Output(), "\a"), 1u) << "not one beep";
  for (std::size_t i = 0; i < TypeAhead::kKeys; ++i) ASSERT_EQ(Console().ReadKey(), Chr('a')) << i;
  Type("b");
  EXPECT_EQ(Console().ReadKey(), Chr('b'));  // the last key typed was refused, not kept
}

const std::string kWheelDown = "\x1b[<65;10;5M";
const Keystroke kLeftClick = Keystroke::Mouse(Keystroke::MouseAction::LeftClick, 5, 10);

TEST_F(PtyConsole, TheMouseIsKeptOnlyWhileAKeyIsAwaited) {
  Console();
  // Typed during a timed wait, a click is for a screen about to change:
  // dropped, while the keys around it stay queued.
  Type("a\x1b[<0;10;5Mb");
  Console().Wait(0.1);
  EXPECT_EQ(Read(2), Typed("ab"));
  Type("\x1b[<0;10;5M\x1b[<0;10;5mc");
  EXPECT_EQ(Read(2), (Keys{kLeftClick, Chr('c')}));
}

TEST_F(PtyConsole, AFloodOfTheWheelNeverFillsTheTypeAhead) {
  Console();
  std::string typed(TypeAhead::kKeys / 2, 'a');
  for (int i = 0; i < 100; ++i) typed += kWheelDown;
  typed += std::string(TypeAhead::kKeys / 2, 'a');
  Type(typed);
  Console().Wait(0.2);
  EXPECT_EQ(Count(Output(), "\a"), 0u) << "the buffer was full";
  for (std::size_t i = 0; i < TypeAhead::kKeys; ++i) ASSERT_EQ(Console().ReadKey(), Chr('a')) << i;
}

TEST_F(PtyConsole, WithoutTheMouseNoMouseModeIsEverSent) {
  struct Case {
    const char* what;
    bool mouseOption;
    const char* noMouse;
    const char* term;
    bool sent;
  };
  const Case cases[] = {
      {"an xterm", true, nullptr, "xterm-256color", true},
      {"--no-mouse", false, nullptr, "xterm-256color", false},
      {"STIRPS_NO_MOUSE", true, "1", "xterm-256color", false},
      {"STIRPS_NO_MOUSE set to nothing", true, "", "xterm-256color", false},
      {"the Linux console", true, nullptr, "linux", false},
      {"a terminal without kmous", true, nullptr, "vt220", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScopedVariable term("TERM", c.term), noMouse(kNoMouseVariable, c.noMouse);
    options_.mouse = c.mouseOption;
    console_.reset();
    Output();
    output_.clear();
    Console().Show(Saying("a frame"), FrameKind::Still);
    Console().Wait(0);
    // A report that comes all the same is no key either.
    Type("\x1b[<0;10;5Mx");
    EXPECT_EQ(Read(1), c.sent ? (Keys{kLeftClick}) : Typed("x"));
    Console().Restore(false);
    const std::string out = Output();
    EXPECT_EQ(out.find("\x1b[?1000h\x1b[?1006h") != std::string::npos, c.sent) << out;
    EXPECT_EQ(out.find("\x1b[?1000l\x1b[?1006l") != std::string::npos, c.sent) << out;
    if (!c.sent) {
      EXPECT_EQ(out.find("\x1b[?100"), std::string::npos) << out;
    }
  }
}

TEST_F(PtyConsole, ABurstOfKeysCostsOneFrameAndOneBell) {
  Console();
  Type("abc");
  const std::string before = Output();
  // As a routine refusing each key does: a frame and a beep, then the next key.
  for (const char* frame : {"frame 1", "frame 2", "frame 3"}) {
    Console().Show(Saying(frame), FrameKind::Still);
    Console().Beep();
    Console().ReadKey();
  }
  Console().Show(Saying("frame 4"), FrameKind::Still);
  Console().Beep();
  EXPECT_EQ(Output(), before) << "drawn while keys were waiting";
  Console().Wait(0);  // nothing waits now: the last frame is drawn
  const std::string drawn = Output().substr(before.size());
  EXPECT_NE(drawn.find("frame 4"), std::string::npos);
  EXPECT_EQ(drawn.find("frame 1"), std::string::npos);
  EXPECT_EQ(drawn.find("frame 3"), std::string::npos);
  EXPECT_EQ(Count(drawn, "\a"), 1u);
  // The next frame may ring again, once.
  Console().Beep();
  Console().Show(Saying("frame 5"), FrameKind::Still);
  Console().Beep();
  Console().Wait(0);
  EXPECT_EQ(Count(Output().substr(before.size()), "\a"), 2u);
}

TEST_F(PtyConsole, RestoreSetsTheModesFoundAndHandsTheScreenBack) {
  Console();
  termios now{};
  ASSERT_EQ(tcgetattr(slave_, &now), 0);
  EXPECT_EQ(now.c_lflag & ICANON, 0u) << "not raw while running";
  EXPECT_NE(Output().find("\x1b[?25l\x1b[?7l\x1b[?2004h"), std::string::npos) << Output();
  Console().Restore(true);
  ASSERT_EQ(tcgetattr(slave_, &now), 0);
  EXPECT_EQ(now.c_lflag, found_.c_lflag);
  EXPECT_EQ(now.c_iflag, found_.c_iflag);
  EXPECT_NE(Output().find("\x1b[?25h\x1b[?7h\x1b[?2004l"), std::string::npos) << Output();
  // One private mode a sequence, all the way through.
  for (std::size_t at = Output().find("\x1b[?"); at != std::string::npos; at = Output().find("\x1b[?", at + 1)) {
    const std::size_t end = Output().find_first_of("hl", at);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(Output().substr(at, end - at).find(';'), std::string::npos) << Output().substr(at, end - at + 1);
  }
}

#if !defined(__SANITIZE_ADDRESS__)
// Recursing without end is the point here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winfinite-recursion"
[[gnu::noinline]] int Overflow(int depth) {
  volatile char frame[512];
  frame[0] = static_cast<char>(depth);
  return Overflow(depth + 1) + frame[0];  // not a tail call
}
#pragma GCC diagnostic pop

TEST_F(PtyConsole, AStackOverflowStillPutsTheTerminalBack) {
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        Console();
        std::printf("%d", Overflow(0));
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  termios now{};
  ASSERT_EQ(tcgetattr(slave_, &now), 0);
  EXPECT_EQ(now.c_lflag, found_.c_lflag) << "left raw";
  EXPECT_NE(Output().find(RestoreSequence(kScreenRows, 1, Mouse::On)), std::string::npos) << "restore not written";
}
#endif

TEST(TypeAhead, HoldsKeysUpToItsSizeInOrder) {
  TypeAhead t;
  for (std::size_t i = 0; i + 1 < TypeAhead::kKeys; ++i) ASSERT_TRUE(t.Push(Chr('a')));
  EXPECT_TRUE(t.Push(kDown));  // an extended key takes one place, as any key
  EXPECT_FALSE(t.Push(Chr('b')));
  EXPECT_FALSE(t.Push(testing::Ext(keys::kUp)));
  for (std::size_t i = 0; i + 1 < TypeAhead::kKeys; ++i) ASSERT_EQ(t.Pop(), Chr('a'));
  EXPECT_EQ(t.Pop(), kDown);
  EXPECT_TRUE(t.Empty());
}

}  // namespace
}  // namespace stirps
