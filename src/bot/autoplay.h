#pragma once
// Plays whole games with the player bot: one galaxy, one seed at a time, from its definition
// through the galaxy screen on the headless backend, ending turns through the normal turn loop
// until the galaxy is won or lost or the turn limit is reached.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "world/game_history.h"

struct AutoplayResult {
  enum class Outcome { Victory, Defeat, Undecided, Failed };
  uint32_t seed = 0;
  Outcome outcome = Outcome::Undecided;
  int turn = 0;
  // What went wrong when Failed: a galaxy that did not load, a turn that did not end, a refused
  // save or a broken invariant.
  std::string problem;
  // The game's history up to its last turn end.
  std::vector<TurnSample> history;

  // "victory on turn 24", "undecided at turn 150", "failed on turn 3: ..."
  std::string Describe() const;
};

struct AutoplaySummary {
  int games = 0;
  int wins = 0;
  std::optional<int> medianTurnsToWin;
  std::optional<int> earliestWin;

  static AutoplaySummary Of(const std::vector<AutoplayResult> &results);
  double WinRate() const { return games > 0 ? static_cast<double>(wins) / games : 0.0; }
  // "won 18 of 20 (90%), median turns to win 24, earliest win 15"
  std::string Describe() const;
};

class Autoplay {
public:
  static constexpr int DefaultTurnLimit = 120;

  // Plays one game. The galaxy text is a definition or a progress file; saves go to dataDir.
  // After every turn the autosave must have been written and the galaxy's invariants must hold.
  static AutoplayResult Play(const std::string &galaxyText, const std::string &source, uint32_t seed, int turnLimit,
                             const std::string &dataDir);
};
