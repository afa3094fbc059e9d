// Every state of states.txt against its golden screen, NAME.screen beside
// it (and, for a picture, against docs/screens/NAME.svg). With the
// environment variable STIRPS_UPDATE_SCREENS=1 the files are written anew
// instead (scripts/update-screens), so that a change of layout is reviewed
// as a diff of these files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/key_script.h"
#include "screen_svg.h"
#include "screen_text.h"
#include "support/harness.h"

namespace stirps::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kScreensDir = STIRPS_SCREENS_DIR;
const fs::path kPicturesDir = STIRPS_PICTURES_DIR;
constexpr const char* kUpdateSwitch = "STIRPS_UPDATE_SCREENS";
constexpr const char* kScreenSuffix = ".screen";
constexpr const char* kPictureSuffix = ".svg";

// What a state's file records of the run.
enum class Shows {
  Screen,   // the screen when the keys have run out (or the program ended)
  Wait,     // the screen shown during the last timed wait
  Picture,  // as Screen, and it is also a README picture
};

struct State {
  std::string name;
  Shows shows = Shows::Screen;
  std::string keys;  // with any reference to another state written out
  int line = 0;      // in states.txt
};

// gtest names a failing case by its state, not by its bytes.
void PrintTo(const State& state, std::ostream* out) { *out << state.name; }

struct StateTable {
  std::vector<State> states;
  std::vector<std::string> faults;  // lines of states.txt that could not be read
};

bool Updating() {
  const char* value = std::getenv(kUpdateSwitch);
  return value != nullptr && std::string(value) == "1";
}

bool IsStateName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
  });
}

// A line is "name shows keys"; keys are the rest of the line and may begin
// with {other-name}, which stands for that earlier state's keys.
StateTable ReadStateTable() {
  static const std::map<std::string, Shows> kShows = {
      {"screen", Shows::Screen}, {"wait", Shows::Wait}, {"picture", Shows::Picture}};
  StateTable table;
  std::ifstream file(kScreensDir / "states.txt");
  if (!file) {
    table.faults.push_back("cannot read " + (kScreensDir / "states.txt").string());
    return table;
  }
  std::map<std::string, std::string> keysOf;
  std::string text;
  for (int number = 1; std::getline(file, text); ++number) {
    if (text.empty() || text[0] == '#') continue;
    const std::string where = "states.txt:" + std::to_string(number) + ": ";
    std::istringstream fields(text);
    State state;
    std::string shows;
    fields >> state.name >> shows;
    std::string keys;
    std::getline(fields >> std::ws, keys);
    if (!IsStateName(state.name)) {
      table.faults.push_back(where + "a name is small letters, digits and '-': " + state.name);
      continue;
    }
    if (keysOf.count(state.name) != 0) {
      table.faults.push_back(where + "a second state named " + state.name);
      continue;
    }
    const auto kind = kShows.find(shows);
    if (kind == kShows.end()) {
      table.faults.push_back(where + "shows is screen, wait or picture, not '" + shows + "'");
      continue;
    }
    if (!keys.empty() && keys[0] == '{') {
      const auto close = keys.find('}');
      const std::string from = close == std::string::npos ? "" : keys.substr(1, close - 1);
      const auto earlier = keysOf.find(from);
      if (earlier == keysOf.end()) {
        table.faults.push_back(where + "no earlier state " + keys.substr(0, close + 1));
        continue;
      }
      keys = earlier->second + keys.substr(close + 1);
    }
    state.shows = kind->second;
    state.keys = keys;
    state.line = number;
    keysOf[state.name] = keys;
    table.states.push_back(state);
  }
  return table;
}

const StateTable& Table() {
  static const StateTable table = ReadStateTable();
  return table;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  ASSERT_TRUE(file.good()) << "cannot write " << path;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A row of text as its cells: one UTF-8 character each.
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  for (unsigned char c : row) {
    if ((c & 0xC0) != 0x80 || cells.empty()) cells.emplace_back();
    cells.back() += static_cast<char>(c);
  }
  return cells;
}

// An attribute row as its cells: two hex digits each.
std::vector<std::string> AttrCells(const std::string& row) {
  std::vector<std::string> cells;
  for (std::size_t i = 0; i < row.size(); i += 2) cells.push_back(row.substr(i, 2));
  return cells;
}

// The columns (from 1) where two rows of cells differ, as runs "5-9, 12".
std::string DifferingColumns(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::string runs;
  const std::size_t n = std::max(a.size(), b.size());
  for (std::size_t i = 0; i < n;) {
    const auto same = [&](std::size_t k) { return k < a.size() && k < b.size() && a[k] == b[k]; };
    if (same(i)) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end + 1 < n && !same(end + 1)) ++end;
    if (!runs.empty()) runs += ", ";
    runs += std::to_string(i + 1);
    if (end > i) runs += "-" + std::to_string(end + 1);
    i = end + 1;
  }
  return runs;
}

// Which rows and cells of the screen differ from its golden file.
std::string Differences(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> want = Lines(expected);
  const std::vector<std::string> got = Lines(actual);
  std::ostringstream out;
  const std::size_t n = std::max(want.size(), got.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::string a = i < want.size() ? want[i] : "";
    const std::string b = i < got.size() ? got[i] : "";
    if (a == b) continue;
    if (i >= static_cast<std::size_t>(2 * kScreenRows)) {
      out << "the cursor:\n  expected |" << a << "|\n  actual   |" << b << "|\n";
      continue;
    }
    const bool text = i < static_cast<std::size_t>(kScreenRows);
    const std::size_t row = text ? i + 1 : i + 1 - kScreenRows;
    const auto split = text ? Cells : AttrCells;
    const std::string columns = DifferingColumns(split(a), split(b));
    const bool several = columns.find_first_of("-,") != std::string::npos;
    out << "row " << row << (text ? " text" : " attributes") << (several ? ", columns " : ", column ") << columns
        << ":\n  expected |" << a << "|\n  actual   |" << b << "|\n";
  }
  return out.str();
}

class GoldenScreen : public ::testing::TestWithParam<State> {};

TEST_P(GoldenScreen, MatchesItsFile) {
  const State& state = GetParam();
  std::unique_ptr<Harness> run;
  try {
    run = std::make_unique<Harness>(state.keys);
  } catch (const KeyScriptError& e) {
    FAIL() << "states.txt:" << state.line << ": " << e.what();
  }
  run->RunProgram();
  const ScreenImage* shown = &run->ui.screen.image;
  const std::vector<ScreenImage> waits = run->WaitScreens();
  if (state.shows == Shows::Wait) {
    ASSERT_FALSE(waits.empty()) << "states.txt:" << state.line << ": its keys lead to no timed wait";
    shown = &waits.back();
  }
  const std::string actual = ScreenText(*shown, true, true);
  const fs::path screenFile = kScreensDir / (state.name + kScreenSuffix);
  const fs::path pictureFile = kPicturesDir / (state.name + kPictureSuffix);
  if (Updating()) {
    WriteFile(screenFile, actual);
    if (state.shows == Shows::Picture) WriteFile(pictureFile, ScreenSvg(*shown));
    return;
  }
  const std::string how =
      "\n(keys: " + state.keys + ")\nIf the new screen is right, run scripts/update-screens and review the diff.";
  ASSERT_TRUE(fs::exists(screenFile)) << "no golden file " << screenFile << how;
  const std::string expected = ReadFile(screenFile);
  if (expected != actual) {
    ADD_FAILURE() << screenFile.filename().string() << " differs from the screen shown:\n"
                  << Differences(expected, actual) << how;
  }
  if (state.shows == Shows::Picture && ReadFile(pictureFile) != ScreenSvg(*shown)) {
    ADD_FAILURE() << "the picture " << pictureFile << " is stale" << how;
  }
}

std::string TestName(const ::testing::TestParamInfo<State>& info) {
  std::string name = info.param.name;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(States, GoldenScreen, ::testing::ValuesIn(Table().states), TestName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GoldenScreen);

TEST(GoldenScreens, TableIsReadWhole) {
  EXPECT_TRUE(Table().faults.empty()) << ::testing::PrintToString(Table().faults);
  EXPECT_FALSE(Table().states.empty());
}

// A file whose state is gone would never be checked again; updating
// removes it.
TEST(GoldenScreens, EveryFileHasItsState) {
  std::set<std::string> screens;
  std::set<std::string> pictures;
  for (const State& state : Table().states) {
    screens.insert(state.name + kScreenSuffix);
    if (state.shows == Shows::Picture) pictures.insert(state.name + kPictureSuffix);
  }
  const auto check = [](const fs::path& dir, const char* suffix, const std::set<std::string>& known) {
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string file = entry.path().filename().string();
      if (entry.path().extension() != suffix || known.count(file) != 0) continue;
      if (Updating()) {
        fs::remove(entry.path());
      } else {
        ADD_FAILURE() << entry.path() << " belongs to no state of states.txt (scripts/update-screens removes it)";
      }
    }
  };
  check(kScreensDir, kScreenSuffix, screens);
  check(kPicturesDir, kPictureSuffix, pictures);
}

}  // namespace
}  // namespace stirps::testing
