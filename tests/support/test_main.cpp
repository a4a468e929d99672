// Test programs keep the log quiet on stderr and their files in a fresh data folder.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/log.h"

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  sf::Log::SetEcho(false);
  const auto dir = std::filesystem::temp_directory_path() / ("starfold-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  sf::Files::SetDataDir(dir.string());
  const int result = RUN_ALL_TESTS();
  std::error_code error;
  std::filesystem::remove_all(dir, error);
  return result;
}
