#pragma once
// A zlib stream made for speed over size: one block of the fixed Huffman codes with greedy
// matches from a hash table of one position a slot. A screenshot takes a tenth of the time of
// stb's compressor, for a file about a sixth larger; any inflater reads it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sf {

std::vector<uint8_t> QuickZlib(const uint8_t *data, size_t length);

} // namespace sf
