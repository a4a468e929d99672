#pragma once
// The short name written under a building's icon where the full name has no room: the first word
// of its display name ("Command", "Military", "Warp"), the word the window's title begins with.
#include <string>

#include "world/building.h"

inline std::string BuildingCaption(const BuildingType type) {
  const std::string name = Building::TypeToString(type);
  return name.substr(0, name.find(' '));
}
