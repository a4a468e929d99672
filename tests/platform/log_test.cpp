// The debug log: every line reaches the sink that tests read, but detail lines (the alien's plans)
// reach stderr only when asked for, so a player's console does not give them away.
#include <gtest/gtest.h>

#include <string>

#include "platform/log.h"

namespace {

struct EchoCase {
  const char *name;
  bool echo;
  bool detailEcho;
  bool infoShown;
  bool detailShown;
};

class LogEchoTest : public testing::TestWithParam<EchoCase> {
protected:
  void TearDown() override {
    sf::Log::SetEcho(false);
    sf::Log::SetDetailEcho(false);
  }
};

TEST_P(LogEchoTest, DetailLinesReachStderrOnlyWhenAskedForAndTheSinkAlways) {
  const EchoCase &c = GetParam();
  sf::Log::Clear();
  sf::Log::SetEcho(c.echo);
  sf::Log::SetDetailEcho(c.detailEcho);
  testing::internal::CaptureStderr();
  sf::Log::Info("a notice");
  sf::Log::Detail("AI: Start turn");
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(printed.find("a notice\n") != std::string::npos, c.infoShown);
  EXPECT_EQ(printed.find("AI: Start turn\n") != std::string::npos, c.detailShown);
  EXPECT_TRUE(sf::Log::Contains("a notice"));
  EXPECT_TRUE(sf::Log::Contains("AI: Start turn"));
}

INSTANTIATE_TEST_SUITE_P(Echo, LogEchoTest,
                         testing::Values(EchoCase{"DetailOff", true, false, true, false},
                                         EchoCase{"DetailOn", true, true, true, true},
                                         EchoCase{"EchoOffHidesEverything", false, true, false, false}),
                         [](const testing::TestParamInfo<EchoCase> &info) { return std::string(info.param.name); });

} // namespace
