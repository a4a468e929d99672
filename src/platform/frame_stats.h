#pragma once
// The time the game spent on each of the last frames, for the --stats corner: median and worst.
#include <array>
#include <cstddef>
#include <string>

namespace sf {

class FrameStats {
public:
  static constexpr size_t Window = 120;

  void Add(double milliseconds);
  size_t Count() const { return count; }
  // Both 0 before the first frame.
  double MedianMilliseconds() const;
  double WorstMilliseconds() const;
  // "frame 1.8 ms median, 3.4 ms worst of 120, 57 draw calls"
  std::string Text(size_t drawCalls) const;

private:
  std::array<double, Window> times{};
  size_t next = 0;
  size_t count = 0;
};

} // namespace sf
