#pragma once
// Names like "P3" for fixtures that make many objects. Built by appending: g++ 12 at -O2/-O3 warns
// (-Wrestrict, a known false positive) on `"P" + std::to_string(i)` once it is inlined into a loop.
#include <string>
#include <string_view>

inline std::string NumberedName(const std::string_view prefix, const int number) {
  std::string name(prefix);
  name += std::to_string(number);
  return name;
}
