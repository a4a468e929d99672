#pragma once
// How a game went, turn by turn: one sample of each side at every turn end. The oldest samples
// thin out as the game grows long, so a game of any length keeps a bounded record.
#include <array>
#include <vector>

#include "world/types.h"

struct SideSample {
  int Planets = 0;
  // Indexed by WarshipType; entry 0 (None) stays 0.
  std::array<int, WarshipTypeCount> Warships{};
  std::array<int, ResourceTypeCount> Stock{};
  // What the side's mines and farms yielded this turn.
  std::array<int, ResourceTypeCount> Mined{};
  int SupplyInUse = 0;
  int SupplyAvailable = 0;
  // Thousandths of the galaxy the side has seen; kept for the player only.
  int ExploredPermille = 0;

  int TotalWarships() const;
  int TotalStock() const;

  bool operator==(const SideSample &) const = default;
};

struct TurnSample {
  int Turn = 0;
  SideSample Player;
  SideSample Alien;

  bool operator==(const TurnSample &) const = default;
};

class GameHistory {
public:
  // Past this many samples the oldest half is thinned to half its resolution.
  static constexpr int MaxSamples = 500;

  // A sample for a turn not after the last one replaces what follows it (a turn played again).
  void Record(const TurnSample &sample);
  const std::vector<TurnSample> &Samples() const { return samples; }
  bool Empty() const { return samples.empty(); }
  // Samples as read from a file, in turn order; the bound applies at the next record.
  void Assign(std::vector<TurnSample> read) { samples = std::move(read); }

  bool operator==(const GameHistory &) const = default;

private:
  void ThinOldestHalf();

  std::vector<TurnSample> samples;
};
