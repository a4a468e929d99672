/*
 * Fills one pooled stock, built with the unlimited cap, from many planets. The planet overload
 * first totals the yields per kind, then multiplies, rounds and adds each total through the capped
 * Add of the base class.
 */
#include "world/resources_collective.h"

#include <cmath>
#include <string>

#include "platform/float_text.h"
#include "platform/log.h"
#include "world/planet.h"

ResourcesCollective::ResourcesCollective() : ResourcesBase(true) {}

ResourcesCollective::ResourcesCollective(const ResourceArray &inventory_) : ResourcesBase(true) {
  AssignInventory(inventory_);
}

void ResourcesCollective::Gain(const std::vector<Planet *> &planets, const float multiplier) {
  ResourceMap sum;
  for (int i = 0; i < ResourceTypeCount; ++i) {
    // Entering each kind at zero fixes the order of the log lines and gives a kind without any
    // yield its line too.
    sum.Set(static_cast<ResourceType>(i), 0);
  }
  for (const Planet *planet : planets) {
    if (planet->GetMine().IsBuilt()) {
      for (const auto &[type, amount] : planet->Resources().GetMineYields()) {
        sum.Add(type, amount);
      }
    }
    if (planet->GetFarm().IsBuilt()) {
      for (const auto &[type, amount] : planet->Resources().GetFarmYields()) {
        sum.Add(type, amount);
      }
    }
  }
  for (const auto &[type, amount] : sum) {
    const float product = static_cast<float>(amount) * multiplier;
    // Rounding up once per total, not per planet, matters: two planets yielding 1 each at 1.5 give
    // 3, where rounding each would give 4.
    const int gain = static_cast<int>(std::ceil(product));
    // The alien player's decisions and gains share one kind of log line.
    sf::Log::Detail("AI: Gain resource " + TypeToString(type) + " x " + sf::FloatToText(multiplier) + ": " +
                    std::to_string(amount) + " -> " + std::to_string(gain));
    Add(type, gain);
  }
}

void ResourcesCollective::Gain(const ResourceArray &gains) {
  for (int i = 0; i < ResourceTypeCount; ++i) {
    Add(static_cast<ResourceType>(i), gains[i]);
  }
}
