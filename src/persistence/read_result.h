#pragma once
// What reading a document gives: the record, or one line saying which file and field is wrong.
// Values that were out of range and have been clamped leave a notice each.
#include <optional>
#include <string>
#include <vector>

template <typename T> struct ReadResult {
  std::optional<T> value;
  std::string error;
  std::vector<std::string> notices;

  bool Ok() const { return value.has_value(); }
};
