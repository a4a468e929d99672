#pragma once
// What reading a document gives: the record, or one line saying which file and field is wrong.
// Values that were out of range and have been clamped leave a notice each.
#include <optional>
#include <string>
#include <vector>

// Reading for the game stops at the first problem; reading for the checker reads on.
enum class ReadMode { FirstProblem, EveryProblem };

template <typename T> struct ReadResult {
  std::optional<T> value;
  std::string error;
  std::vector<std::string> notices;
  // Every failure, the first being error; more than one only when read for every problem.
  std::vector<std::string> errors = {};

  bool Ok() const { return value.has_value() && error.empty(); }
};
