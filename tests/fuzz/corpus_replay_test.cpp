// Every input of the fuzz corpus (with those that once found a fault), the shipped galaxies and
// the fixtures, through the fuzz target as an ordinary test: any compiler, every make check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "outside_text_target.h"

namespace {

std::vector<std::filesystem::path> Inputs() {
  std::vector<std::filesystem::path> inputs;
  for (const char *dir : {STARFOLD_FUZZ_CORPUS, STARFOLD_CONTENT_GALAXIES, STARFOLD_FIXTURE_DIR}) {
    for (const auto &entry : std::filesystem::directory_iterator(dir)) {
      if (entry.is_regular_file()) {
        inputs.push_back(entry.path());
      }
    }
  }
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

TEST(FuzzCorpus, EveryInputReadsPlaysAndSavesWithoutAFault) {
  const std::vector<std::filesystem::path> inputs = Inputs();
  ASSERT_GT(inputs.size(), 10u);
  for (const std::filesystem::path &input : inputs) {
    SCOPED_TRACE(input.string());
    std::ifstream in(input, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string bytes = text.str();
    EXPECT_EQ(FuzzOutsideText(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size()), 0);
  }
}

} // namespace
