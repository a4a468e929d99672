#pragma once
// The alien side's pooled inventory: every alien expense is paid from it, and its planets' yields
// flow into it once per alien turn.
#include <vector>

#include "world/resources_base.h"

class Planet;

class ResourcesCollective : public ResourcesBase {
public:
  ResourcesCollective();
  // The array is copied.
  explicit ResourcesCollective(const ResourceArray &inventory);

  // Sums the yields of the planets with a built mine or farm and adds, per kind, the smallest
  // integer not below sum x multiplier; one log line per kind.
  void Gain(const std::vector<Planet *> &planets, float multiplier);
  void Gain(const ResourceArray &gains);
};
