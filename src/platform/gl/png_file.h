#pragma once
// Writing pictures out as PNG files (screenshots, the page's icons).
#include <cstdint>
#include <string>
#include <vector>

namespace sf {

// RGBA rows from the bottom, as GL reads them and pictures hold them; false when the file cannot
// be written.
bool WritePng(const std::string &path, int width, int height, const std::vector<uint8_t> &pixels);

} // namespace sf
