// The one shared random source: every launch starts it from the clock, so what is drawn before a
// galaxy starts (the menu's tip) differs between launches; a fixed seed repeats a run.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/random.h"

namespace {

constexpr const char *FirstDrawsLabel = "first draws:";

std::string FirstDraws() {
  std::string draws;
  for (int i = 0; i < 4; ++i) {
    draws += ' ';
    draws += std::to_string(sf::Random::Range(0, 1 << 30));
  }
  return draws;
}

// The first draws of a new copy of this program, as the case below prints them.
std::string FirstDrawsOfALaunch() {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command = "'" + self + "' --gtest_filter=RandomSource.PrintsTheFirstDrawsOfThisLaunch 2>/dev/null";
  FILE *pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return {};
  }
  std::string output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
    output += buffer;
  }
  ::pclose(pipe);
  const size_t at = output.find(FirstDrawsLabel);
  return at == std::string::npos ? std::string() : output.substr(at, output.find('\n', at) - at);
}

} // namespace

// Run on its own, this is the program's first use of the source.
TEST(RandomSource, PrintsTheFirstDrawsOfThisLaunch) { std::printf("%s%s\n", FirstDrawsLabel, FirstDraws().c_str()); }

TEST(RandomSource, EveryLaunchStartsFromTheClock) {
  const std::string first = FirstDrawsOfALaunch();
  const std::string second = FirstDrawsOfALaunch();
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_NE(first, second);
}

TEST(RandomSource, AFixedSeedRepeatsTheDrawsEvenWhereAGalaxyReseedsFromTheClock) {
  sf::Random::SetFixedSeed(42);
  const std::string seeded = FirstDraws();
  sf::Random::SeedFromClock();
  EXPECT_EQ(FirstDraws(), seeded);
}
