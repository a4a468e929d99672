#pragma once
#include <string_view>

namespace sf {

// The dotted application version that save files are compared against.
constexpr std::string_view AppVersion = "1.1.0";

} // namespace sf
