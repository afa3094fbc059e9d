// A long session: the tour of every menu item, round after round in one run
// of the program, must bring the program back to the same state after each
// round (the same screen, windows, save pool and flags) without the heap
// growing.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/key_script.h"
#include "platform/keys.h"
#include "platform/scripted_console.h"
#include "shell/menu_tree.h"
#include "shell/program.h"

// The heap in use, counted by this test program's own allocation functions:
// each block carries its size just before the bytes handed out.
namespace {

// The allocation functions are global, so their counts are too.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
std::atomic<long long> gLiveBytes{0};
std::atomic<long long> gLiveBlocks{0};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t n) {
  auto* block = static_cast<unsigned char*>(std::malloc(n + kHeader));
  if (block == nullptr) return nullptr;
  *reinterpret_cast<std::size_t*>(block) = n;
  gLiveBytes += static_cast<long long>(n);
  ++gLiveBlocks;
  return block + kHeader;
}

void Release(void* p) {
  if (p == nullptr) return;
  auto* block = static_cast<unsigned char*>(p) - kHeader;
  gLiveBytes -= static_cast<long long>(*reinterpret_cast<std::size_t*>(block));
  --gLiveBlocks;
  std::free(block);
}

void* AllocateOrThrow(std::size_t n) {
  void* p = Allocate(n);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

void* operator new(std::size_t n) { return AllocateOrThrow(n); }
void* operator new[](std::size_t n) { return AllocateOrThrow(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }

namespace stirps::testing {
namespace {

constexpr std::size_t kMinimumKeys = 10000;

// The tour of every item with valid answers. It starts in the first main
// menu (bar on "Help") and ends in the main menu with the bar on "Quit".
std::string TourScript(std::string& from) {
  from = STIRPS_TOUR_FILE;
  std::ifstream in(from, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Kilobytes from a line of /proc/self/status ("VmHWM:", "VmRSS:"), 0 if absent.
long StatusKb(const std::string& field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(field, 0) == 0) return std::strtol(line.c_str() + field.size(), nullptr, 10);
  }
  return 0;
}

// What must come back after every round. Nothing here lives on the heap,
// so taking it does not disturb the count.
struct RoundEnd {
  ScreenImage screen{};
  int currentAttr = 0;
  int windowCount = 0, poolUsed = 0, refusedCount = 0;
  int resultWindowOpen = 0, extraWindowOpen = 0;
  int menuChoice = 0;
  long long liveBytes = 0, liveBlocks = 0;

  bool SameProgramState(const RoundEnd& o) const {
    return screen.cells == o.screen.cells && screen.cursorRow == o.screen.cursorRow &&
           screen.cursorCol == o.screen.cursorCol && screen.cursorVisible == o.screen.cursorVisible &&
           currentAttr == o.currentAttr && SameWindows(o);
  }
  bool SameWindows(const RoundEnd& o) const {
    return windowCount == o.windowCount && poolUsed == o.poolUsed && refusedCount == o.refusedCount &&
           resultWindowOpen == o.resultWindowOpen && extraWindowOpen == o.extraWindowOpen && menuChoice == o.menuChoice;
  }
};

// Gives the keys of the whole session, given beforehand, and calls back
// each time the program asks for the first key after a round.
class TourConsole : public ScriptedConsole {
 public:
  TourConsole(std::vector<Keystroke> keys, std::vector<std::size_t> roundEnds, std::function<void(int)> atRoundEnd)
      : ScriptedConsole(std::move(keys)), roundEnds_(std::move(roundEnds)), atRoundEnd_(std::move(atRoundEnd)) {}

  Keystroke ReadKey() override {
    if (next_ < roundEnds_.size() && keysRead() == roundEnds_[next_]) atRoundEnd_(static_cast<int>(++next_));
    return ScriptedConsole::ReadKey();
  }

  std::size_t roundsSeen() const { return next_; }

 private:
  std::vector<std::size_t> roundEnds_;
  std::function<void(int)> atRoundEnd_;
  std::size_t next_ = 0;
};

TEST(LongSession, EveryRoundOfTheTourEndsWhereTheFirstDidWithoutTheHeapGrowing) {
  std::string from;
  const std::vector<Keystroke> tour = ParseKeyScript(TourScript(from));
  ASSERT_FALSE(tour.empty()) << "no tour found";
  const std::vector<Keystroke> backToHelp = ParseKeyScript("<Up>");  // later rounds start on "Quit"

  std::vector<Keystroke> keys(tour);
  std::vector<std::size_t> roundEnds{keys.size()};
  while (keys.size() < kMinimumKeys || roundEnds.size() < 3) {
    keys.insert(keys.end(), backToHelp.begin(), backToHelp.end());
    keys.insert(keys.end(), tour.begin(), tour.end());
    roundEnds.push_back(keys.size());
  }
  keys.push_back(Keystroke::Char(keys::kEnter));  // "Quit"
  const int rounds = static_cast<int>(roundEnds.size());

  // Taken before the run, so that the run itself allocates nothing here.
  std::vector<RoundEnd> ends(roundEnds.size() + 1);
  long hwmAfterFirst = 0, rssAfterFirst = 0;

  std::unique_ptr<Program> program;
  TourConsole console(keys, roundEnds, [&](int round) {
    RoundEnd& e = ends[static_cast<std::size_t>(round)];
    e.liveBytes = gLiveBytes;
    e.liveBlocks = gLiveBlocks;
    const Toolkit& ui = program->ui;
    e.screen = ui.screen.image;
    e.currentAttr = ui.screen.currentAttr;
    e.windowCount = ui.windows.windowCount;
    e.poolUsed = ui.windows.poolUsed;
    e.refusedCount = ui.windows.refusedCount;
    e.resultWindowOpen = ui.work.resultWindowOpen;
    e.extraWindowOpen = ui.work.extraWindowOpen;
    e.menuChoice = ui.menu.menuChoice;
    if (round == 1) {
      hwmAfterFirst = StatusKb("VmHWM:");
      rssAfterFirst = StatusKb("VmRSS:");
    }
  });
  console.SetRecording(false);  // a long run would keep every frame
  program = std::make_unique<Program>(console);

  bool quit = false;
  try {
    RunProgram(*program);
    quit = true;
  } catch (const RunEnded&) {  // the keys ran out
  }
  const long hwmAtEnd = StatusKb("VmHWM:"), rssAtEnd = StatusKb("VmRSS:");

  EXPECT_TRUE(quit) << "the tour did not end in the main menu with the bar on \"Quit\"";
  EXPECT_EQ(console.keysLeft(), 0u);
  ASSERT_EQ(console.roundsSeen(), roundEnds.size()) << "the program stopped asking for keys where a round ends";

  // The first round starts from the screen the welcome window left; from
  // the second on, every round starts where the one before ended, so all
  // must end alike.
  const RoundEnd& ref = ends[2];
  EXPECT_TRUE(ends[1].SameWindows(ref)) << "the first round ended with other windows open";
  int firstDiffering = 0, grown = 0;
  for (int r = 3; r <= rounds; ++r) {
    const RoundEnd& e = ends[static_cast<std::size_t>(r)];
    if (!e.SameProgramState(ref) && firstDiffering == 0) firstDiffering = r;
    if ((e.liveBytes > ref.liveBytes || e.liveBlocks > ref.liveBlocks) && grown == 0) grown = r;
  }
  EXPECT_EQ(firstDiffering, 0) << "round " << firstDiffering << " ended in another state than round 2";
  EXPECT_EQ(grown, 0) << "the heap grew by round " << grown << ": " << ends[static_cast<std::size_t>(grown)].liveBytes
                      << " bytes in " << ends[static_cast<std::size_t>(grown)].liveBlocks << " blocks against "
                      << ref.liveBytes << " in " << ref.liveBlocks;

  std::printf(
      "long session: %zu keys, %d rounds of %zu (%s)\n"
      "  heap in use: %lld bytes in %lld blocks after round 2, %lld bytes in %lld blocks after round %d\n"
      "  peak RSS: %ld kB after round 1, %ld kB at the end (RSS %ld kB, %ld kB)\n",
      keys.size(), rounds, tour.size(), from.c_str(), ref.liveBytes, ref.liveBlocks,
      ends[static_cast<std::size_t>(rounds)].liveBytes, ends[static_cast<std::size_t>(rounds)].liveBlocks, rounds,
      hwmAfterFirst, hwmAtEnd, rssAfterFirst, rssAtEnd);
  RecordProperty("keys", static_cast<int>(keys.size()));
  RecordProperty("peak_rss_kb_after_first_round", static_cast<int>(hwmAfterFirst));
  RecordProperty("peak_rss_kb_at_end", static_cast<int>(hwmAtEnd));
}

}  // namespace
}  // namespace stirps::testing
