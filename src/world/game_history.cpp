#include "world/game_history.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

int SideSample::TotalWarships() const { return std::accumulate(Warships.begin(), Warships.end(), 0); }

int SideSample::TotalStock() const { return std::accumulate(Stock.begin(), Stock.end(), 0); }

void GameHistory::Record(const TurnSample &sample) {
  const auto later = std::find_if(samples.begin(), samples.end(),
                                  [&sample](const TurnSample &kept) { return kept.Turn >= sample.Turn; });
  samples.erase(later, samples.end());
  samples.push_back(sample);
  if (samples.size() > static_cast<size_t>(MaxSamples)) {
    ThinOldestHalf();
  }
}

void GameHistory::ThinOldestHalf() {
  // The oldest half keeps the turns on a grid twice as coarse as its finest spacing, counted from
  // the first turn, so the start of the game stays and the spacing grows evenly.
  const size_t half = samples.size() / 2;
  int finest = std::numeric_limits<int>::max();
  for (size_t i = 1; i < half; ++i) {
    finest = std::min(finest, samples[i].Turn - samples[i - 1].Turn);
  }
  const int first = samples.front().Turn;
  const auto oldestEnd = samples.begin() + static_cast<std::ptrdiff_t>(half);
  const auto kept = std::remove_if(samples.begin(), oldestEnd, [first, finest](const TurnSample &sample) {
    return (static_cast<int64_t>(sample.Turn) - first) % (2 * static_cast<int64_t>(finest)) != 0;
  });
  samples.erase(kept, oldestEnd);
}
