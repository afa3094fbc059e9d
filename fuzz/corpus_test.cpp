// Every committed fuzz input, seeds and past findings alike, runs through the
// same checks as the fuzz targets on every ordinary build, so a finding
// fixed once stays fixed without clang or libFuzzer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "decoder_invariants.h"
#include "program_invariants.h"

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
  int quits = 0;
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    const auto bytes = Bytes(file);
    try {
      quits += RunProgramChecked(bytes) == ProgramEnd::Quit;
    } catch (const InvariantBroken& e) {
      ADD_FAILURE() << e.what();
    }
  }
  EXPECT_GT(quits, 0);  // the seeds that end by Quit do reach the checks made there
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
