#pragma once
// The galaxy list asset: the galaxies of the selection menu, in menu order.
#include <string>
#include <vector>

namespace GalaxyList {

struct Galaxy {
  std::string Name;
  int Package = 0;
  int ImageIndex = 0;
  // A GalaxySize number, shown as a size label.
  int Size = 0;

  bool operator==(const Galaxy &) const = default;
};

struct GalaxyList {
  // A label of the list; nothing interprets it.
  std::string Version;
  std::vector<Galaxy> Galaxies;

  bool operator==(const GalaxyList &) const = default;
};

} // namespace GalaxyList
