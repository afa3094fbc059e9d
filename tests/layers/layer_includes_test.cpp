// The layers as the includes see them. The layer graph is the libraries'
// link lines, which src/CMakeLists.txt writes out: a file under src/ may
// include only from the folders that its folder's libraries reach through
// their links, its own among them; and a library's source, with every
// header it reaches through others, stays within what that library reaches,
// so a subsystem's pure core reaches no toolkit header even through a header
// of its own folder. The libraries stop a call that runs upward at link
// time; this stops the include itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace stirps::testing {
namespace {

namespace fs = std::filesystem;

struct Library {
  std::string folder;
  std::vector<std::string> links, sources;
};
using Graph = std::map<std::string, Library>;

// The project headers a file includes, as written ("ui/toolkit.h"), by the
// file's path relative to src/.
using IncludesOf = std::function<std::vector<std::string>(const std::string&)>;

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// "name folder | links | sources", a line each.
Graph ReadGraph(std::istream& in) {
  Graph graph;
  for (std::string line; std::getline(in, line);) {
    const auto bar = line.find('|'), second = line.find('|', bar + 1);
    const std::vector<std::string> head = Words(line.substr(0, bar));
    if (head.size() != 2 || second == std::string::npos) continue;
    graph[head[0]] = {head[1], Words(line.substr(bar + 1, second - bar - 1)), Words(line.substr(second + 1))};
  }
  return graph;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The folders a library may include from: its own and those of every
// library it reaches through its links.
std::set<std::string> FoldersOf(const Graph& graph, const std::string& library) {
  std::set<std::string> folders, seen;
  std::vector<std::string> pending = {library};
  while (!pending.empty()) {
    const std::string name = pending.back();
    pending.pop_back();
    const auto it = graph.find(name);
    if (it == graph.end() || !seen.insert(name).second) continue;
    folders.insert(it->second.folder);
    pending.insert(pending.end(), it->second.links.begin(), it->second.links.end());
  }
  return folders;
}

// Every include that runs against the graph, as a sentence.
std::vector<std::string> Violations(const Graph& graph, const std::vector<std::string>& files,
                                    const IncludesOf& includesOf) {
  std::vector<std::string> out;
  std::map<std::string, std::set<std::string>> allowed;  // by folder
  for (const auto& [name, library] : graph) allowed[library.folder].merge(FoldersOf(graph, name));
  for (const std::string& file : files) {
    const auto folder = allowed.find(FolderOf(file));
    if (folder == allowed.end()) {
      out.push_back(file + " is in a folder of no library");
      continue;
    }
    for (const std::string& include : includesOf(file)) {
      if (include.find('/') == std::string::npos) continue;  // beside the file, in its own folder
      if (folder->second.count(FolderOf(include)) == 0) out.push_back(file + " includes " + include);
    }
  }
  for (const auto& [name, library] : graph) {
    const std::set<std::string> reach = FoldersOf(graph, name);
    for (const std::string& source : library.sources) {
      std::vector<std::string> pending = includesOf(source);
      std::set<std::string> seen;
      while (!pending.empty()) {
        const std::string include = pending.back();
        pending.pop_back();
        if (include.find('/') == std::string::npos || !seen.insert(include).second) continue;
        if (reach.count(FolderOf(include)) == 0) {
          out.push_back(source + " (" + name + ") reaches " + include);
          continue;  // what lies beyond it says no more
        }
        for (const std::string& next : includesOf(include)) pending.push_back(next);
      }
    }
  }
  return out;
}

// The shape of the program's layers, small.
constexpr const char* kFixtureGraph =
    "stirps_text text |  | text/words.cpp\n"
    "stirps_platform platform | stirps_text | platform/console.cpp\n"
    "stirps_ui ui | stirps_platform stirps_text | ui/window.cpp\n"
    "stirps_x_core x | stirps_text | x/x_core.cpp\n"
    "stirps_x x | stirps_x_core stirps_ui | x/x_screen.cpp\n";

TEST(LayerRules, FindWhatRunsAgainstTheGraph) {
  struct Case {
    const char* name;
    std::map<std::string, std::vector<std::string>> includes;
    std::vector<std::string> violations;
  } cases[] = {
      {"every include downward",
       {{"text/words.cpp", {"text/words.h"}},
        {"platform/console.cpp", {"platform/console.h", "text/words.h"}},
        {"ui/window.cpp", {"platform/console.h"}},
        {"x/x_core.cpp", {"x/x_core.h", "text/words.h"}},
        {"x/x_screen.cpp", {"x/x_core.h", "ui/window.h"}}},
       {}},
      {"text includes a console header",
       {{"text/words.cpp", {"text/words.h"}}, {"text/words.h", {"platform/console.h"}}},
       {"text/words.h includes platform/console.h", "text/words.cpp (stirps_text) reaches platform/console.h"}},
      {"a core reaches the toolkit through a header of its folder",
       {{"x/x_core.cpp", {"x/x_page.h"}}, {"x/x_page.h", {"ui/window.h"}}},
       {"x/x_core.cpp (stirps_x_core) reaches ui/window.h"}},
      {"the toolkit includes a subsystem",
       {{"ui/window.cpp", {"x/x_core.h"}}},
       {"ui/window.cpp includes x/x_core.h", "ui/window.cpp (stirps_ui) reaches x/x_core.h"}},
      {"a file where no library is", {{"y/y.h", {}}}, {"y/y.h is in a folder of no library"}},
  };
  std::istringstream text(kFixtureGraph);
  const Graph graph = ReadGraph(text);
  ASSERT_EQ(graph.size(), 5u);
  for (const Case& c : cases) {
    std::vector<std::string> files;
    for (const auto& [file, includes] : c.includes) files.push_back(file);
    const auto includesOf = [&](const std::string& file) {
      const auto it = c.includes.find(file);
      return it == c.includes.end() ? std::vector<std::string>{} : it->second;
    };
    EXPECT_EQ(Violations(graph, files, includesOf), c.violations) << c.name;
  }
}

const fs::path kSrc = STIRPS_SOURCE_DIR;

std::vector<std::string> IncludesOnDisk(const std::string& file) {
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<std::string> out;
  std::ifstream in(kSrc / file);  // a header the build makes is not there, and includes nothing of ours
  std::smatch m;
  for (std::string line; std::getline(in, line);) {
    if (std::regex_search(line, m, kInclude)) out.push_back(m[1]);
  }
  return out;
}

TEST(LayerIncludes, TheSourcesKeepToTheLinkedLayers) {
  std::ifstream in(STIRPS_LAYER_GRAPH);
  const Graph graph = ReadGraph(in);
  ASSERT_GT(graph.size(), 10u) << STIRPS_LAYER_GRAPH;
  std::vector<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(kSrc)) {
    const std::string ext = e.path().extension().string();
    if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(fs::relative(e.path(), kSrc).string());
  }
  ASSERT_GT(files.size(), 50u) << kSrc;
  for (const std::string& violation : Violations(graph, files, IncludesOnDisk)) ADD_FAILURE() << violation;
}

// Text is the lowest layer: it links nothing, so a text file that included
// a console header would be caught above.
TEST(LayerIncludes, TextIsBelowTheConsole) {
  std::ifstream in(STIRPS_LAYER_GRAPH);
  const Graph graph = ReadGraph(in);
  EXPECT_EQ(FoldersOf(graph, "stirps_text"), std::set<std::string>{"text"});
  EXPECT_EQ(FoldersOf(graph, "stirps_platform"), (std::set<std::string>{"platform", "text"}));
}

}  // namespace
}  // namespace stirps::testing
