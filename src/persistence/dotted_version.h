#pragma once
// Dotted versions such as 1.0.6: up to four integer components (major, minor, build, revision).
// A component that one version lacks counts as 0, so 1.0 equals 1.0.0.
#include <optional>
#include <string_view>
#include <vector>

class DottedVersion {
public:
  static constexpr int MaxComponents = 4;

  // None unless the text is 1 to 4 runs of digits joined by single dots.
  static std::optional<DottedVersion> Parse(std::string_view text);

  // Negative, zero or positive as this version is older than, equal to or newer than the other.
  int Compare(const DottedVersion &other) const;

  bool operator<(const DottedVersion &other) const { return Compare(other) < 0; }
  bool operator>(const DottedVersion &other) const { return Compare(other) > 0; }
  bool operator==(const DottedVersion &other) const { return Compare(other) == 0; }

  const std::vector<int> &Components() const { return components; }

private:
  std::vector<int> components;
};
