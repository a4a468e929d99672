/*
 * Parses and compares dotted versions. Parse cuts the text at the dots and gives up at the first
 * bad part; in Compare the first differing component decides.
 */
#include "persistence/dotted_version.h"

#include <algorithm>
#include <charconv>

std::optional<DottedVersion> DottedVersion::Parse(const std::string_view text) {
  DottedVersion version;
  size_t start = 0;
  while (true) {
    const size_t dot = text.find('.', start);
    const std::string_view part = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
    // An empty part comes from a leading, trailing or doubled dot, as in 1..2. The digit test also
    // refuses -1, which from_chars would accept.
    if (part.empty() || !std::all_of(part.begin(), part.end(), [](const char c) { return c >= '0' && c <= '9'; })) {
      return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // A run of digits too large for int, such as 2147483648, ends here.
    if (error != std::errc() || end != part.data() + part.size()) {
      return std::nullopt;
    }
    version.components.push_back(value);
    if (static_cast<int>(version.components.size()) > MaxComponents) {
      return std::nullopt;
    }
    if (dot == std::string_view::npos) {
      return version;
    }
    start = dot + 1;
  }
}

int DottedVersion::Compare(const DottedVersion &other) const {
  const size_t count = std::max(components.size(), other.components.size());
  for (size_t i = 0; i < count; ++i) {
    // For 1.0 against 1.0.6 the third component is padded to 0, and 0 < 6 gives -1.
    const int mine = i < components.size() ? components[i] : 0;
    const int theirs = i < other.components.size() ? other.components[i] : 0;
    if (mine != theirs) {
      return mine < theirs ? -1 : 1;
    }
  }
  return 0;
}
