#pragma once
// The galaxy list asset: the galaxies of the selection menu, in menu order.
#include <string>
#include <vector>

namespace GalaxyList {

// The longest idea a card shows on one line.
constexpr size_t MaxIdeaLength = 40;

struct Galaxy {
  std::string Name;
  int Package = 0;
  int ImageIndex = 0;
  // A GalaxySize number, shown as a size label.
  int Size = 0;
  // The galaxy's idea in one line for its card ("A race for the middle"); optional, empty when
  // the list has none.
  std::string Idea;

  bool operator==(const Galaxy &) const = default;
};

struct GalaxyList {
  // A label of the list; nothing interprets it.
  std::string Version;
  std::vector<Galaxy> Galaxies;

  bool operator==(const GalaxyList &) const = default;
};

} // namespace GalaxyList
