#pragma once
// A cost, gain, cargo load or set of yields: amounts by resource kind, kept in the order the kinds
// were inserted (every map the game builds inserts them in ascending ResourceType order).
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "world/types.h"

class ResourceMap {
public:
  using Entry = std::pair<ResourceType, int>;

  ResourceMap() = default;
  ResourceMap(const std::initializer_list<Entry> entries) {
    for (const Entry &entry : entries) {
      Set(entry.first, entry.second);
    }
  }

  // Replaces the amount of a kind that is present, appends the kind otherwise.
  void Set(const ResourceType type, const int amount) {
    if (Entry *entry = Find(type)) {
      entry->second = amount;
    } else {
      entries.emplace_back(type, amount);
    }
  }
  // Adds to the amount of a kind, appending the kind when absent.
  void Add(const ResourceType type, const int amount) { Set(type, Get(type) + amount); }
  // Absent kinds count as zero.
  int Get(const ResourceType type) const {
    const Entry *entry = Find(type);
    return entry != nullptr ? entry->second : 0;
  }
  bool Contains(const ResourceType type) const { return Find(type) != nullptr; }

  bool Empty() const { return entries.empty(); }
  size_t Size() const { return entries.size(); }
  std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries.end(); }

  // Equal entries in the same order.
  bool operator==(const ResourceMap &) const = default;

private:
  const Entry *Find(const ResourceType type) const {
    const auto it = std::find_if(entries.begin(), entries.end(), [type](const Entry &e) { return e.first == type; });
    return it != entries.end() ? &*it : nullptr;
  }
  Entry *Find(const ResourceType type) {
    const auto it = std::find_if(entries.begin(), entries.end(), [type](const Entry &e) { return e.first == type; });
    return it != entries.end() ? &*it : nullptr;
  }

  std::vector<Entry> entries;
};
