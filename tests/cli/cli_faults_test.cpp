// The real binary where its standard streams fail it: a full disk, a closed
// descriptor, a reader that has gone while SIGPIPE is ignored, a directory
// for input, descriptors left non-blocking, and input with no end of line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "run_cli.h"

namespace stirps::testing {
namespace {

constexpr int kClosed = -1;

class Pipe {
 public:
  Pipe() { EXPECT_EQ(::pipe2(fds_, O_CLOEXEC), 0); }
  ~Pipe() {
    CloseReadEnd();
    CloseWriteEnd();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  int ReadEnd() const { return fds_[0]; }
  int WriteEnd() const { return fds_[1]; }
  void CloseReadEnd() { Close(fds_[0]); }
  void CloseWriteEnd() { Close(fds_[1]); }

 private:
  static void Close(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  int fds_[2] = {-1, -1};
};

void SetNonBlocking(int fd) { ASSERT_EQ(::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK), 0); }

// Starts `stirps ARGS` on these descriptors (kClosed: that stream closed).
pid_t Start(const std::vector<std::string>& args, int in, int out, int err, bool sigpipeIgnored = false) {
  std::vector<std::string> words = {STIRPS_BINARY};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int streams[] = {in, out, err};
    for (int fd = 0; fd < 3; ++fd) {
      if (streams[fd] == kClosed) {
        ::close(fd);
      } else if (streams[fd] != fd) {
        ::dup2(streams[fd], fd);
      }
    }
    ::signal(SIGPIPE, sigpipeIgnored ? SIG_IGN : SIG_DFL);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  return pid;
}

// The exit status, or 128 + the signal that ended it.
int Finish(pid_t pid) {
  int raw = 0;
  ::waitpid(pid, &raw, 0);
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[1 << 16];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

// Writes all of `text`; false when the reader went away first.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Runs with standard input from `input` (a pipe holding it) and standard
// output to `out`; what it writes on standard error is kept.
CliRun RunWithOutput(const std::vector<std::string>& args, const std::string& input, int out) {
  Pipe in;
  Pipe err;
  EXPECT_TRUE(WriteAll(in.WriteEnd(), input));  // small enough to fit in the pipe
  in.CloseWriteEnd();
  const pid_t pid = Start(args, in.ReadEnd(), out, err.WriteEnd());
  err.CloseWriteEnd();
  CliRun run;
  run.err = ReadAll(err.ReadEnd());
  run.status = Finish(pid);
  return run;
}

// The tests write to the program through pipes: one that has ended must
// fail the test, not kill it.
class CliFaults : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = ::signal(SIGPIPE, SIG_IGN); }
  void TearDown() override { ::signal(SIGPIPE, previous_); }

 private:
  sighandler_t previous_ = SIG_DFL;
};

// Each path that writes, to a full disk and to a closed standard output.
TEST_F(CliFaults, AFailedWriteIsReportedAndGivesStatusOne) {
  const std::vector<std::vector<std::string>> commands = {
      {"--help"},           {"--version"}, {"weekday", "4", "Jul", "1776"}, {"chart", "16"}, {"henry-letter", "0"},
      {"soundex", "Smith"}, {"soundex"},
  };
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  for (const auto& args : commands) {
    SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
    const CliRun onFull = RunWithOutput(args, "Smith\n", full);
    EXPECT_EQ(onFull.status, 1);
    EXPECT_EQ(onFull.err, "stirps: write error: No space left on device\n");
    const CliRun onClosed = RunWithOutput(args, "Smith\n", kClosed);
    EXPECT_EQ(onClosed.status, 1);
    EXPECT_EQ(onClosed.err, "stirps: write error: Bad file descriptor\n");
  }
  ::close(full);
}

// (trap '' PIPE; yes Smith | stirps soundex | head -1)
TEST_F(CliFaults, WithSigpipeIgnoredABatchStopsWhenItsReaderHasGone) {
  Pipe in;
  Pipe out;
  Pipe err;
  const pid_t pid = Start({"soundex"}, in.ReadEnd(), out.WriteEnd(), err.WriteEnd(), true);
  in.CloseReadEnd();
  out.CloseWriteEnd();
  err.CloseWriteEnd();
  // Far more than the program reads before its first write; a program that
  // went on would read it all and end by itself.
  constexpr std::size_t kOffered = 64 << 20;
  std::size_t fed = 0;
  std::thread feeder([&] {
    std::string names;
    for (int i = 0; i < 10000; ++i) names += "Smith\n";
    while (fed < kOffered && WriteAll(in.WriteEnd(), names)) fed += names.size();
    in.CloseWriteEnd();
  });
  std::string firstLine;
  for (char ch; firstLine.find('\n') == std::string::npos && ::read(out.ReadEnd(), &ch, 1) == 1;) firstLine += ch;
  out.CloseReadEnd();  // as head does after its line
  const std::string errors = ReadAll(err.ReadEnd());
  const int status = Finish(pid);
  feeder.join();
  EXPECT_EQ(firstLine, "Smith\tS530\n");
  EXPECT_EQ(status, 1);
  EXPECT_EQ(errors, "stirps: write error: Broken pipe\n");
  EXPECT_LT(fed, kOffered);
}

TEST_F(CliFaults, AnInputThatCannotBeReadIsReported) {
  const int directory = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(directory, 0);
  struct Case {
    const char* what;
    int in;
    const char* err;
  };
  const Case cases[] = {
      {"a directory", directory, "stirps: standard input: Is a directory\n"},
      {"closed", kClosed, "stirps: standard input: Bad file descriptor\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pipe out;
    Pipe err;
    const pid_t pid = Start({"soundex"}, c.in, out.WriteEnd(), err.WriteEnd());
    out.CloseWriteEnd();
    err.CloseWriteEnd();
    EXPECT_EQ(ReadAll(out.ReadEnd()), "");
    EXPECT_EQ(ReadAll(err.ReadEnd()), c.err);
    EXPECT_EQ(Finish(pid), 1);
  }
  ::close(directory);
}

TEST_F(CliFaults, ANonBlockingInputIsWaitedFor) {
  Pipe in;
  Pipe out;
  SetNonBlocking(in.ReadEnd());
  const pid_t pid = Start({"soundex"}, in.ReadEnd(), out.WriteEnd(), STDERR_FILENO);
  in.CloseReadEnd();
  out.CloseWriteEnd();
  EXPECT_TRUE(WriteAll(in.WriteEnd(), "Smith\n"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the program finds nothing to read
  EXPECT_TRUE(WriteAll(in.WriteEnd(), "Jones\n"));
  in.CloseWriteEnd();
  EXPECT_EQ(ReadAll(out.ReadEnd()), "Smith\tS530\nJones\tJ520\n");
  EXPECT_EQ(Finish(pid), 0);
}

TEST_F(CliFaults, ANonBlockingOutputLosesNoLine) {
  Pipe in;
  Pipe out;
  Pipe err;
  SetNonBlocking(out.WriteEnd());
  const pid_t pid = Start({"soundex"}, in.ReadEnd(), out.WriteEnd(), err.WriteEnd());
  in.CloseReadEnd();
  out.CloseWriteEnd();
  err.CloseWriteEnd();
  constexpr int kLines = 100000;
  std::thread feeder([&] {
    std::string names;
    for (int i = 0; i < kLines; ++i) names += "Smith\n";
    WriteAll(in.WriteEnd(), names);
    in.CloseWriteEnd();
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the pipe fills meanwhile
  std::string expected;
  for (int i = 0; i < kLines; ++i) expected += "Smith\tS530\n";
  EXPECT_EQ(ReadAll(out.ReadEnd()), expected);
  feeder.join();
  EXPECT_EQ(ReadAll(err.ReadEnd()), "");
  EXPECT_EQ(Finish(pid), 0);
}

// The most resident memory a running process has had, in bytes.
std::size_t PeakMemory(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stoul(line.substr(6)) * 1024;
  }
  ADD_FAILURE() << "no VmHWM for " << pid;
  return 0;
}

// head -c 64M /dev/zero | stirps soundex: one line with no end, which the
// program reads past without keeping it.
TEST_F(CliFaults, ALineWithNoEndNeedsNoMoreMemory) {
  Pipe in;
  Pipe err;
  const pid_t pid = Start({"soundex"}, in.ReadEnd(), kClosed, err.WriteEnd());
  in.CloseReadEnd();
  err.CloseWriteEnd();
  const std::string zeros(1 << 20, '\0');
  auto feed = [&](int mebibytes) {
    for (int i = 0; i < mebibytes; ++i) ASSERT_TRUE(WriteAll(in.WriteEnd(), zeros));
  };
  feed(1);
  const std::size_t early = PeakMemory(pid);
  feed(63);
  const std::size_t late = PeakMemory(pid);
  in.CloseWriteEnd();
  EXPECT_EQ(ReadAll(err.ReadEnd()), "stirps: line 1: Name too long.\n");
  EXPECT_EQ(Finish(pid), 1);
  EXPECT_LT(late - early, std::size_t{1} << 20);
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_LT(late, std::size_t{8} << 20);  // the sanitizers' own memory is not the program's
#endif
}

}  // namespace
}  // namespace stirps::testing
