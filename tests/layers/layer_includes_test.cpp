// The layers as the includes see them: every file under src/ includes only
// its own layer and the ones below it, and a subsystem's pure core reaches
// no toolkit header, not even through another header. The libraries stop a
// call that runs upward at link time; this stops the include itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace stirps::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kSrc = STIRPS_SOURCE_DIR;
const std::set<std::string> kSubsystems = {"dates", "soundex", "ahnentafel", "relationship", "henry", "land"};

// The folders each layer may include from, its own among them.
std::set<std::string> Allowed(const std::string& layer) {
  if (layer == "platform") return {"platform"};
  if (layer == "text") return {"text", "platform"};
  if (layer == "ui") return {"ui", "text", "platform"};
  if (kSubsystems.count(layer) != 0) return {layer, "ui", "text", "platform"};
  std::set<std::string> all = kSubsystems;
  all.insert({"ui", "text", "platform"});
  if (layer == "cli") {  // the cores and the text helpers, never the screens' toolkit
    all.erase("ui");
    all.insert("cli");
    return all;
  }
  if (layer == "shell") {
    all.insert("shell");
    return all;
  }
  all.insert({"shell", "cli"});  // main.cpp
  return all;
}

// The project headers a file includes, as written: "ui/toolkit.h".
std::vector<std::string> Includes(const fs::path& file) {
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<std::string> out;
  std::ifstream in(file);
  std::string line;
  std::smatch m;
  while (std::getline(in, line)) {
    if (std::regex_search(line, m, kInclude)) out.push_back(m[1]);
  }
  return out;
}

std::string FolderOf(const std::string& include) { return include.substr(0, include.find('/')); }

std::vector<fs::path> SourceFiles() {
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(kSrc)) {
    const std::string ext = e.path().extension().string();
    if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(e.path());
  }
  return files;
}

TEST(LayerIncludes, EachFileIncludesOnlyItsLayerAndThoseBelow) {
  const std::vector<fs::path> files = SourceFiles();
  ASSERT_GT(files.size(), 50u) << kSrc;
  for (const fs::path& file : files) {
    const fs::path relative = fs::relative(file, kSrc);
    const std::string layer = relative.has_parent_path() ? relative.begin()->string() : "main";
    const std::set<std::string> allowed = Allowed(layer);
    for (const std::string& include : Includes(file)) {
      if (include.find('/') == std::string::npos) continue;  // beside the file, in its own folder
      EXPECT_EQ(allowed.count(FolderOf(include)), 1u) << relative.string() << " includes " << include;
    }
  }
}

// A core source: a subsystem's .cpp that draws no screen.
bool IsCoreSource(const fs::path& relative) {
  const std::string name = relative.filename().string();
  return kSubsystems.count(relative.begin()->string()) != 0 && relative.extension() == ".cpp" &&
         name.find("_screen.cpp") == std::string::npos;
}

TEST(LayerIncludes, NoCoreReachesTheToolkit) {
  int cores = 0;
  for (const fs::path& file : SourceFiles()) {
    const fs::path relative = fs::relative(file, kSrc);
    if (!IsCoreSource(relative)) continue;
    ++cores;
    // Every project header it reaches, directly or through another.
    std::vector<std::string> pending = Includes(file);
    std::set<std::string> seen;
    while (!pending.empty()) {
      const std::string include = pending.back();
      pending.pop_back();
      if (include.find('/') == std::string::npos || !seen.insert(include).second) continue;
      EXPECT_NE(FolderOf(include), "ui") << relative.string() << " reaches " << include;
      for (const std::string& next : Includes(kSrc / include)) pending.push_back(next);
    }
  }
  EXPECT_GT(cores, 5);
}

}  // namespace
}  // namespace stirps::testing
