/*
 * Keeps recent frame times in a ring and summarises them as a line of text.
 */
#include "platform/frame_stats.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace sf {

// After slot 119 the ring returns to 0 and overwrites the oldest time, while count stays at 120.
void FrameStats::Add(const double milliseconds) {
  times[next] = milliseconds;
  next = (next + 1) % Window;
  count = std::min(count + 1, Window);
}

double FrameStats::MedianMilliseconds() const {
  if (count == 0) {
    return 0.0;
  }
  // Works on a copy, since nth_element reorders and the ring must keep its order. An even count
  // gives the upper middle: 1, 2, 3, 9 yields 3.
  std::vector<double> sorted(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(count));
  const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(count / 2);
  std::nth_element(sorted.begin(), middle, sorted.end());
  return *middle;
}

double FrameStats::WorstMilliseconds() const {
  return count == 0 ? 0.0 : *std::max_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(count));
}

std::string FrameStats::Text(const size_t drawCalls) const {
  char line[128];
  std::snprintf(line, sizeof line, "frame %.1f ms median, %.1f ms worst of %zu, %zu draw calls", MedianMilliseconds(),
                WorstMilliseconds(), count, drawCalls);
  return line;
}

} // namespace sf
