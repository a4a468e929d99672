// The --stats corner's figures: median and worst of the last 120 frames.
#include <gtest/gtest.h>

#include "platform/frame_stats.h"

namespace {

TEST(FrameStats, MedianAndWorstOfTheLastFramesOnly) {
  sf::FrameStats stats;
  EXPECT_EQ(stats.MedianMilliseconds(), 0.0);
  EXPECT_EQ(stats.WorstMilliseconds(), 0.0);
  for (const double ms : {3.0, 1.0, 2.0}) {
    stats.Add(ms);
  }
  EXPECT_EQ(stats.MedianMilliseconds(), 2.0);
  EXPECT_EQ(stats.WorstMilliseconds(), 3.0);

  // A slow frame long ago leaves the window once 120 newer ones came.
  stats.Add(50.0);
  for (size_t i = 0; i < sf::FrameStats::Window; ++i) {
    stats.Add(i % 4 == 0 ? 6.0 : 1.5);
  }
  EXPECT_EQ(stats.Count(), sf::FrameStats::Window);
  EXPECT_EQ(stats.WorstMilliseconds(), 6.0);
  EXPECT_EQ(stats.MedianMilliseconds(), 1.5);
  EXPECT_EQ(stats.Text(42), "frame 1.5 ms median, 6.0 ms worst of 120, 42 draw calls");
}

} // namespace
