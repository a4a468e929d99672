/*
 * Turns floats into short text that reads back to the same value, and parses such text strictly.
 */
#include "platform/float_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sf {

std::string FloatToText(const float value) {
  // Infinities and NaN are written as zero.
  if (!std::isfinite(value)) {
    return "0";
  }
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  // to_chars adds no terminator, so the end pointer sets the length.
  return std::string(buffer, result.ptr);
#else
  // Without floating-point to_chars: the first %g precision that reads back exactly.
  char buffer[32];
  // Nine digits identify any 32-bit float. For 0.25, one digit reads back differently and two give
  // "0.25".
  for (int precision = 1; precision <= 9; ++precision) {
    std::snprintf(buffer, sizeof(buffer), "%.*g", precision, static_cast<double>(value));
    if (std::strtof(buffer, nullptr) == value) {
      break;
    }
  }
  return buffer;
#endif
}

std::optional<float> TextToFloat(const std::string_view text) {
  const std::string copy(text);
  char *end = nullptr;
  const float value = std::strtof(copy.c_str(), &end);
  // The whole text must be consumed, so "1.5x" is rejected.
  if (copy.empty() || end != copy.c_str() + copy.size()) {
    return std::nullopt;
  }
  return value;
}

} // namespace sf
