// Every committed fuzz input, seeds and past findings alike, runs through the
// same checks as the fuzz targets on every ordinary build, so a finding
// fixed once stays fixed without clang or libFuzzer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

#include "decoder_invariants.h"
#include "platform/scripted_console.h"
#include "program_invariants.h"
#include "shell/menu_tree.h"
#include "shell/program.h"

namespace stirps::fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> InputsOf(const std::string& target) {
  std::vector<fs::path> files;
  for (const char* kind : {"corpus", "regressions"}) {
    const fs::path dir = fs::path(STIRPS_FUZZ_DIR) / kind / target;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
  }
  return files;
}

std::vector<unsigned char> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FuzzCorpus, ProgramInputsKeepEveryRule) {
  const auto files = InputsOf("program");
  ASSERT_FALSE(files.empty());
  // One runner for all, as in the fuzzer, so no run may leave anything to the next.
  ProgramRunner runner;
  int quits = 0;
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    const auto bytes = Bytes(file);
    try {
      quits += runner.Run(bytes) == ProgramEnd::Quit;
    } catch (const InvariantBroken& e) {
      ADD_FAILURE() << e.what();
    }
  }
  EXPECT_GT(quits, 0);  // the seeds that end by Quit do reach the checks made there
}

// A run from the copy taken after start-up ends where the program run from
// start-up on the scripted console ends, whatever ran on the runner before.
TEST(FuzzCorpus, ProgramRunsFromTheStartedCopyAsFromStartUp) {
  ProgramRunner runner;
  for (const auto& file : InputsOf("program")) {
    SCOPED_TRACE(file.string());
    const auto bytes = Bytes(file);
    const auto keys = std::span(bytes).first(std::min(bytes.size(), kMaxKeysPerRun));
    ScriptedConsole console(ClassicKeys(keys).All());
    console.SetRecording(false);
    auto fresh = std::make_unique<Program>(console);
    bool quit = true;
    try {
      RunProgram(*fresh);
    } catch (const RunEnded&) {
      quit = false;
    }
    const ProgramEnd end = runner.Run(bytes, [&](const Program& copy) {
      const Toolkit& a = copy.ui;
      const Toolkit& b = fresh->ui;
      EXPECT_TRUE(a.screen.image.cells == b.screen.image.cells);
      EXPECT_EQ(a.screen.cursorRow(), b.screen.cursorRow());
      EXPECT_EQ(a.screen.cursorCol(), b.screen.cursorCol());
      EXPECT_EQ(a.windows.windowCount, b.windows.windowCount);
      EXPECT_EQ(a.menu.menuTitle, b.menu.menuTitle);
      EXPECT_EQ(a.menu.menuChoice, b.menu.menuChoice);
      EXPECT_EQ(copy.soundex.previousDigit, fresh->soundex.previousDigit);
    });
    EXPECT_EQ(end == ProgramEnd::Quit, quit);
  }
}

// What a run checks of the mouse in an entry ends with the run: a run
// whose keys end just after a click in an entry leaves the next run free.
TEST(FuzzCorpus, ARunThatEndsOnTheMouseInAnEntryLeavesNothingToTheNext) {
  ProgramRunner runner;
  // The Soundex menu, its coder, an S typed and a click beside it.
  const unsigned char inEntry[] = {0, 255, 0, 4, 10, 0, 255, 0, 3, 10, 'S', 0, 255, 0, 13, 40};
  const unsigned char help[] = {'\r'};
  EXPECT_EQ(runner.Run(inEntry), ProgramEnd::KeysRanOut);
  EXPECT_NO_THROW(runner.Run(help));
}

TEST(FuzzCorpus, KeyDecoderInputsKeepEveryRule) {
  const auto files = InputsOf("key_decoder");
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    const auto bytes = Bytes(file);
    try {
      CheckDecoderOn(bytes);
    } catch (const InvariantBroken& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

}  // namespace
}  // namespace stirps::fuzz
