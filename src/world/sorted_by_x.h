#pragma once
// Values sorted along x, for the searches that ask which of them lie near a point: only those in
// the strip around the point's x are visited, so a search answers as a walk over all of them
// would, at the cost of the strip. A unit of room on both sides of the strip keeps rounding from
// leaving out a value in reach.
#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

template <typename T> class SortedByX {
public:
  void Add(const float x, T value) { entries.push_back({x, std::move(value)}); }
  void Clear() { entries.clear(); }
  void Reserve(const size_t count) { entries.reserve(count); }
  void Sort() {
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.x < b.x; });
  }

  // Whether visit says yes to one of the values whose x lies within reach of x, asked in x order.
  template <typename Visit> bool Any(const float x, const float reach, Visit &&visit) const {
    const float strip = reach + 1.0f;
    const auto first = std::lower_bound(entries.begin(), entries.end(), x - strip,
                                        [](const Entry &entry, const float at) { return entry.x < at; });
    for (auto it = first; it != entries.end() && it->x <= x + strip; ++it) {
      if (visit(it->value)) {
        return true;
      }
    }
    return false;
  }

  // Visits every value whose x lies within reach of x, in x order.
  template <typename Visit> void ForEach(const float x, const float reach, Visit &&visit) const {
    Any(x, reach, [&visit](const T &value) {
      visit(value);
      return false;
    });
  }

  // Visits the values in order of how far their x lies from x, passing that distance along x,
  // until visit says no: a search for the nearest values stops once the strip outgrows them.
  template <typename Visit> void Outward(const float x, Visit &&visit) const {
    auto right = std::lower_bound(entries.begin(), entries.end(), x,
                                  [](const Entry &entry, const float at) { return entry.x < at; });
    auto left = right;
    while (left != entries.begin() || right != entries.end()) {
      const bool takeLeft =
          right == entries.end() || (left != entries.begin() && x - std::prev(left)->x < right->x - x);
      const auto it = takeLeft ? --left : right++;
      if (!visit(it->value, takeLeft ? x - it->x : it->x - x)) {
        return;
      }
    }
  }

private:
  struct Entry {
    float x = 0.0f;
    T value;
  };

  std::vector<Entry> entries;
};
